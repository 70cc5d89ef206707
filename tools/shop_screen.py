"""The shop screen of the portrait UI: one paged screen with the ghost-skin shop (page 0) and
the map shop (page 1), opened at the page of the home-screen button that was tapped.

build_scene.py places it under the head bar, whose Home button (and the Escape / back key,
ShopBackKey) leads back. Child names of the rows ("Background/IconImg", "LockPanel" with
"MoneyLab" and "AdLab", "UnLockPanel" with "ChooseLab" and "UnChooseLab", "PlayTimeLab",
"WinTimeLab") and the preview "PreImg" are looked up by the shop components.

Rows stretch with the screen width: a tall 720 x 1600 window has a canvas only ~966 reference
units wide, so nothing here may assume the full 1080.
"""

from scene_nodes import comp, obj, ref
from scene_ui import call, image, inside_safe_area, label, rect, stretch, text

SKIN_NAMES = ["Boo", "Siren", "Figure", "Blue King"]
MAP_NAMES = ["Bedroom", "Kindergarten", "Office", "Stage"]

INK = "#3D405B"
CARD = "#FFF8EC"
STRIP = "#3D405BDD"


def open_calls(game_manager, shop, page):
    """What a home-screen shop button does: show the shop at one page."""
    return [call(game_manager, "OpenShop"),
            call(ref(shop.child("Pages"), "PageView"), "pageTo", page)]


def _frac_rect(x0, x1, top, height):
    """A rectangle spanning x0..x1 of the parent's width, `height` tall, `top` below its top."""
    return comp("RectTransform", anchorMin=[x0, 1], anchorMax=[x1, 1], pivot=[0.5, 1],
                  anchoredPosition=[0, -top], sizeDelta=[0, height])


def _price_parts():
    """The lock panel: a lock, then the price with a coin or the ad progress with an ad mark,
    centred in the panel (which may be as narrow as 270 units)."""
    def amount(name, value, color, mark, sprite, active=True):
        return obj(name, [rect((0.5, 0.5), pivot=(0, 0.5), pos=(-25, 0), size=(135, 80)),
                            text(value, 48, color, "MiddleLeft")], [
            obj(mark, [rect((0, 0.5), pos=(-30, 0), size=(52, 52)),
                         image("#FFFFFF", sprite, raycast=False)]),
        ], active=active)
    return [
        obj("Lock", [rect((0.5, 0.5), pos=(-95, 0), size=(58, 58)),
                       image("#FFFFFF", "Icon/icon_lock", raycast=False)]),
        amount("MoneyLab", "1000", "#FFE066", "Coin", "Icon/coin"),
        amount("AdLab", "0/1", "#FFFFFF", "Ad", "Icon/icon_ad", active=False),
    ]


def _choose_parts():
    return [
        obj("ChooseLab", [stretch(), image("#2A9D8F", "Icon/panel", raycast=False)], [
            label("Text", "Chosen", size=(240, 80), font=46),
        ], active=False),
        obj("UnChooseLab", [stretch(), image("#FFB703", "Icon/btn_yellow",
                                                   raycast=False)], [
            label("Text", "Choose", size=(240, 80), font=46),
        ]),
    ]


def _row_components(kind, group):
    return [comp("Toggle", group=group), comp(kind)]


def skin_row(k, group):
    x0, x1 = (0.03, 0.485) if k % 2 == 0 else (0.515, 0.97)
    strip = comp("RectTransform", anchorMin=[0.06, 0], anchorMax=[0.94, 0], pivot=[0.5, 0],
                   anchoredPosition=[0, 24], sizeDelta=[0, 96])
    return obj("Skin%d" % k, [_frac_rect(x0, x1, (k // 2) * 420, 400),
                                image("#00000001")] + _row_components("SkinItem", group), [
        obj("Background", [stretch(), image(CARD, "Icon/panel", raycast=False)], [
            obj("IconImg", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(190, 190)),
                              image("#FFFFFF", raycast=False)]),
        ]),
        obj("Name", [_frac_rect(0.04, 0.96, 218, 64),
                       text(SKIN_NAMES[k], 46, INK, outline=False)]),
        obj("LockPanel", [strip, image(STRIP, "Icon/panel", raycast=False)],
              _price_parts()),
        obj("UnLockPanel", [strip], _choose_parts(), active=False),
    ])


def map_row(k, group):
    counters = []
    for line, (caption, name) in enumerate((("Played", "PlayTimeLab"), ("Won", "WinTimeLab"))):
        y = -168 - 54 * line
        counters.append(obj(caption, [rect((0, 1), pivot=(0, 0.5), pos=(318, y),
                                               size=(150, 50)),
                                        text(caption, 38, "#6C757D", "MiddleLeft",
                                               outline=False)]))
        counters.append(obj(name, [rect((0, 1), pivot=(0, 0.5), pos=(472, y),
                                            size=(110, 50)),
                                     text("0", 40, INK, "MiddleLeft", outline=False)]))
    side = rect((1, 0.5), pivot=(1, 0.5), pos=(-22, 0), size=(270, 120))
    return obj("Map%d" % k, [_frac_rect(0.03, 0.97, k * 318, 300),
                               image("#00000001")] + _row_components("SceneItem", group), [
        obj("Background", [stretch(), image(CARD, raycast=False)], [
            obj("IconImg", [rect((0, 0.5), pivot=(0, 0.5), pos=(22, 0), size=(280, 210)),
                              image("#FFFFFF", raycast=False)]),
        ]),
        obj("Name", [rect((0, 1), pivot=(0, 0.5), pos=(318, -70), size=(300, 70)),
                       text(MAP_NAMES[k], 42, INK, "MiddleLeft", outline=False)]),
    ] + counters + [
        obj("LockPanel", [side, image(STRIP, "Icon/panel", raycast=False)],
              _price_parts()),
        obj("UnLockPanel", [side], _choose_parts(), active=False),
    ])


def rows(top, row):
    """The rows of a page in one toggle group, so choosing one lets go of the others."""
    group = obj("Rows", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1],
                                  pivot=[0.5, 1], anchoredPosition=[0, -top],
                                  sizeDelta=[0, -top]),
                           comp("ToggleGroup", allowSwitchOff=True)])
    return group.add(*[row(k, ref(group, "ToggleGroup")) for k in range(4)])


def skin_page():
    skins = rows(470, skin_row)
    return obj("SkinPage", [
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[0.5, 1], pivot=[0.5, 0.5],
               anchoredPosition=[0, 0], sizeDelta=[0, 0]),
        comp("SkinPanel", m_Content=ref(skins)),
    ], [
        obj("PreImg", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(430, 430)),
                         image("#FFFFFF", raycast=False)]),
        skins,
    ])


def map_page():
    maps = rows(10, map_row)
    return obj("MapPage", [
        comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
               anchoredPosition=[0, 0], sizeDelta=[0, 0]),
        comp("ScenePanel", m_Content=ref(maps)),
    ], [maps])


def tabs(page_view):
    """The two tabs; ShopTabs draws the open one in its colour with a mark under it."""
    def tab(name, caption, page, x0, x1, color):
        return obj(name, [comp("RectTransform", anchorMin=[x0, 0], anchorMax=[x1, 1],
                                   pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                                   sizeDelta=[0, 0]),
                            image(color, "Icon/btn_yellow"),
                            comp("Button", onClick=[call(page_view, "pageTo", page)])], [
            label("Label", caption, size=(400, 110), font=58),
            obj("Mark", [rect((0.5, 0), pos=(0, -16), size=(220, 14)),
                         image("#FFD166", "Icon/panel", raycast=False)], active=False),
        ])
    pair = [tab("SkinTab", "Ghosts", 0, 0.0, 0.485, "#F9844A"),
            tab("MapTab", "Maps", 1, 0.515, 1.0, "#90BE6D")]
    return obj("Tabs", [inside_safe_area(_frac_rect(0.04, 0.96, 225, 120)),
                        comp("ShopTabs", m_PageView=page_view,
                             m_Tabs=[ref(t, "Image") for t in pair],
                             m_Marks=[ref(t.child("Mark")) for t in pair])], pair)


def page_dots():
    dots = obj("Dots", [rect((0.5, 0), pos=(0, 70), size=(200, 60), safe=True),
                        comp("ToggleGroup")])
    for k in range(2):
        on = obj("On", [stretch(6), image("#FFD166", "Icon/panel", raycast=False)])
        dots.add(obj("Dot%d" % k, [
            rect((0.5, 0.5), pos=(-40 + 80 * k, 0), size=(44, 44)),
            image("#FFFFFF55", "Icon/panel", raycast=False),
            comp("Toggle", group=ref(dots, "ToggleGroup"), interactable=False,
                   graphic=ref(on, "Image")),
        ], [on]))
    return dots


def shop_ui():
    content = obj("Content", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1],
                                       pivot=[0, 0.5], anchoredPosition=[0, 0],
                                       sizeDelta=[2160, 0])],
                    [skin_page(), map_page()])
    dots = page_dots()
    pages = obj("Pages", [
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
               anchoredPosition=[0, -120], sizeDelta=[0, -600], insideSafeArea=True),
        image("#00000001"),
        comp("RectMask"),
        comp("ScrollRect", content=ref(content, "RectTransform"), horizontal=True,
               vertical=False, inertia=False),
        comp("PageView", content=ref(content, "RectTransform"), sensitivity=1.0,
               toggleList=ref(dots, "Transform")),
    ], [content])
    return obj("ShopUI", [stretch(), image("#1D3557FF"), comp("ShopBackKey")], [
        tabs(ref(pages, "PageView")),
        pages,
        dots,
    ], active=False)
