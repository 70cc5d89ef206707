"""The parts of the portrait UI the scene and the race HUD are built from: rectangles on the
1080 x 1920 reference canvas, images, outlined text, labels, panels, buttons and their calls.

`safe=True` lays a rectangle out inside the screen's safe area (what a phone's status bar,
camera cutout and gesture bar leave): give it to everything a player reads or taps that sits
on a full-screen panel or the canvas itself, never to full-screen backgrounds, which cover the
whole screen."""

from scene_nodes import comp, obj


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100),
         safe=False):
    c = comp("RectTransform", anchorMin=list(anchor_min),
             anchorMax=list(anchor_max if anchor_max else anchor_min), pivot=list(pivot),
             anchoredPosition=list(pos), sizeDelta=list(size))
    return inside_safe_area(c) if safe else c


def stretch(margin=0, safe=False):
    c = comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
             anchoredPosition=[0, 0], sizeDelta=[-2 * margin, -2 * margin])
    return inside_safe_area(c) if safe else c


def inside_safe_area(rect_transform):
    rect_transform["insideSafeArea"] = True
    return rect_transform


def image(color="#FFFFFF", sprite=None, raycast=True, **extra):
    c = comp("Image", color=color, raycastTarget=raycast, **extra)
    if sprite:
        c["sprite"] = sprite
    return c


def text(value, size=56, color="#FFFFFF", align="MiddleCenter", outline=True):
    c = comp("Text", text=value, fontSize=size, color=color, alignment=align, raycastTarget=False)
    if outline and dark(color):
        # Dark words on a pale panel: a thin light rim, no shadow.
        c["outline"] = True
        c["outlineColor"] = "#FFFFFF99"
        c["outlineWidth"] = 2
    elif outline:
        # A dark rim and a drop shadow keep pale text readable on the cream floors.
        c["outline"] = True
        c["outlineColor"] = "#000000D0"
        c["outlineWidth"] = 4
        c["shadowOffset"] = [0, 5]
        c["shadowColor"] = "#00000080"
    return c


def dark(color):
    h = color.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b < 0.35


def label(name, value, pos=(0, 0), size=(600, 100), font=56, color="#FFFFFF",
          anchor=(0.5, 0.5), align="MiddleCenter", active=True, safe=False):
    return obj(name, [rect(anchor, pos=pos, size=size, safe=safe),
                      text(value, font, color, align)], active=active)


def panel(name, color, pos=(0, 0), size=(800, 600), anchor=(0.5, 0.5), children=(),
          active=True, components=(), sprite="Icon/panel", safe=False):
    return obj(name, [rect(anchor, pos=pos, size=size, safe=safe), image(color, sprite)] +
               list(components), children, active=active)


def button(name, caption, calls, pos=(0, 0), size=(520, 150), color="#FFB703",
           anchor=(0.5, 0.5), font=54, active=True, icon=None, extra_components=(), safe=False):
    if icon:
        # The caption starts right of the icon, so the icon never covers a letter.
        inset = size[1] * 0.9
        children = [label("Label", caption, pos=(inset / 2, 0), size=(size[0] - inset, size[1]),
                          font=font)]
    else:
        children = [label("Label", caption, size=size, font=font)]
    if icon:
        children.insert(0, obj("Icon", [rect((0, 0.5), pos=(size[1] * 0.55, 0),
                                              size=(size[1] * 0.7, size[1] * 0.7)),
                                         image("#FFFFFF", icon, raycast=False)]))
    return obj(name, [rect(anchor, pos=pos, size=size, safe=safe),
                      image(color, "Icon/btn_yellow"), comp("Button", onClick=calls)] + list(extra_components), children,
               active=active)


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c
