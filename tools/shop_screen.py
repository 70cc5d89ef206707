"""The shop screen of the portrait UI: one paged screen with the ghost-skin shop (page 0) and
the map shop (page 1), opened at the page of the home-screen button that was tapped.

build_scene.py places it under the head bar, whose Home button (and the Escape / back key,
ShopBackKey) leads back. Child names of the rows ("Background/IconImg", "LockPanel" with
"MoneyLab" and "AdLab", "UnLockPanel" with "ChooseLab" and "UnChooseLab", "PlayTimeLab",
"WinTimeLab") and the preview "PreImg" are looked up by the shop components.

Rows stretch with the screen width: a tall 720 x 1600 window has a canvas only ~966 reference
units wide, so nothing here may assume the full 1080.
"""

from scene_nodes import ref

SKIN_NAMES = ["Boo", "Siren", "Figure", "Blue King"]
MAP_NAMES = ["Bedroom", "Kindergarten", "Office", "Stage"]

INK = "#3D405B"
CARD = "#FFF8EC"
STRIP = "#3D405BDD"


def open_calls(B, game_manager, shop, page):
    """What a home-screen shop button does: show the shop at one page."""
    return [B.call(game_manager, "OpenShop"),
            B.call(ref(shop.child("Pages"), "PageView"), "pageTo", page)]


def _frac_rect(B, x0, x1, top, height):
    """A rectangle spanning x0..x1 of the parent's width, `height` tall, `top` below its top."""
    return B.comp("RectTransform", anchorMin=[x0, 1], anchorMax=[x1, 1], pivot=[0.5, 1],
                  anchoredPosition=[0, -top], sizeDelta=[0, height])


def _price_parts(B):
    """The lock panel: a lock, then the price with a coin or the ad progress with an ad mark,
    centred in the panel (which may be as narrow as 270 units)."""
    def amount(name, value, color, mark, sprite, active=True):
        return B.obj(name, [B.rect((0.5, 0.5), pivot=(0, 0.5), pos=(-25, 0), size=(135, 80)),
                            B.text(value, 48, color, "MiddleLeft")], [
            B.obj(mark, [B.rect((0, 0.5), pos=(-30, 0), size=(52, 52)),
                         B.image("#FFFFFF", sprite, raycast=False)]),
        ], active=active)
    return [
        B.obj("Lock", [B.rect((0.5, 0.5), pos=(-95, 0), size=(58, 58)),
                       B.image("#FFFFFF", "Icon/icon_lock", raycast=False)]),
        amount("MoneyLab", "1000", "#FFE066", "Coin", "Icon/coin"),
        amount("AdLab", "0/1", "#FFFFFF", "Ad", "Icon/icon_ad", active=False),
    ]


def _choose_parts(B):
    return [
        B.obj("ChooseLab", [B.stretch(), B.image("#2A9D8F", "Icon/panel", raycast=False)], [
            B.label("Text", "Chosen", size=(240, 80), font=46),
        ], active=False),
        B.obj("UnChooseLab", [B.stretch(), B.image("#FFB703", "Icon/btn_yellow",
                                                   raycast=False)], [
            B.label("Text", "Choose", size=(240, 80), font=46),
        ]),
    ]


def _row_components(B, kind, group):
    return [B.comp("Toggle", group=group), B.comp(kind)]


def skin_row(B, k, group):
    x0, x1 = (0.03, 0.485) if k % 2 == 0 else (0.515, 0.97)
    strip = B.comp("RectTransform", anchorMin=[0.06, 0], anchorMax=[0.94, 0], pivot=[0.5, 0],
                   anchoredPosition=[0, 24], sizeDelta=[0, 96])
    return B.obj("Skin%d" % k, [_frac_rect(B, x0, x1, (k // 2) * 420, 400),
                                B.image("#00000001")] + _row_components(B, "SkinItem", group), [
        B.obj("Background", [B.stretch(), B.image(CARD, "Icon/panel", raycast=False)], [
            B.obj("IconImg", [B.rect((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(190, 190)),
                              B.image("#FFFFFF", raycast=False)]),
        ]),
        B.obj("Name", [_frac_rect(B, 0.04, 0.96, 218, 64),
                       B.text(SKIN_NAMES[k], 46, INK, outline=False)]),
        B.obj("LockPanel", [strip, B.image(STRIP, "Icon/panel", raycast=False)],
              _price_parts(B)),
        B.obj("UnLockPanel", [strip], _choose_parts(B), active=False),
    ])


def map_row(B, k, group):
    counters = []
    for line, (caption, name) in enumerate((("Played", "PlayTimeLab"), ("Won", "WinTimeLab"))):
        y = -168 - 54 * line
        counters.append(B.obj(caption, [B.rect((0, 1), pivot=(0, 0.5), pos=(318, y),
                                               size=(150, 50)),
                                        B.text(caption, 38, "#6C757D", "MiddleLeft",
                                               outline=False)]))
        counters.append(B.obj(name, [B.rect((0, 1), pivot=(0, 0.5), pos=(472, y),
                                            size=(110, 50)),
                                     B.text("0", 40, INK, "MiddleLeft", outline=False)]))
    side = B.rect((1, 0.5), pivot=(1, 0.5), pos=(-22, 0), size=(270, 120))
    return B.obj("Map%d" % k, [_frac_rect(B, 0.03, 0.97, k * 318, 300),
                               B.image("#00000001")] + _row_components(B, "SceneItem", group), [
        B.obj("Background", [B.stretch(), B.image(CARD, raycast=False)], [
            B.obj("IconImg", [B.rect((0, 0.5), pivot=(0, 0.5), pos=(22, 0), size=(280, 210)),
                              B.image("#FFFFFF", raycast=False)]),
        ]),
        B.obj("Name", [B.rect((0, 1), pivot=(0, 0.5), pos=(318, -70), size=(300, 70)),
                       B.text(MAP_NAMES[k], 42, INK, "MiddleLeft", outline=False)]),
    ] + counters + [
        B.obj("LockPanel", [side, B.image(STRIP, "Icon/panel", raycast=False)],
              _price_parts(B)),
        B.obj("UnLockPanel", [side], _choose_parts(B), active=False),
    ])


def rows(B, top, row):
    """The rows of a page in one toggle group, so choosing one lets go of the others."""
    group = B.obj("Rows", [B.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1],
                                  pivot=[0.5, 1], anchoredPosition=[0, -top],
                                  sizeDelta=[0, -top]),
                           B.comp("ToggleGroup", allowSwitchOff=True)])
    return group.add(*[row(B, k, ref(group, "ToggleGroup")) for k in range(4)])


def skin_page(B):
    skins = rows(B, 470, skin_row)
    return B.obj("SkinPage", [
        B.comp("RectTransform", anchorMin=[0, 0], anchorMax=[0.5, 1], pivot=[0.5, 0.5],
               anchoredPosition=[0, 0], sizeDelta=[0, 0]),
        B.comp("SkinPanel", m_Content=ref(skins)),
    ], [
        B.obj("PreImg", [B.rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(430, 430)),
                         B.image("#FFFFFF", raycast=False)]),
        skins,
    ])


def map_page(B):
    maps = rows(B, 10, map_row)
    return B.obj("MapPage", [
        B.comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
               anchoredPosition=[0, 0], sizeDelta=[0, 0]),
        B.comp("ScenePanel", m_Content=ref(maps)),
    ], [maps])


def tabs(B, page_view):
    def tab(name, caption, page, x0, x1, color):
        return B.obj(name, [B.comp("RectTransform", anchorMin=[x0, 0], anchorMax=[x1, 1],
                                   pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                                   sizeDelta=[0, 0]),
                            B.image(color, "Icon/btn_yellow"),
                            B.comp("Button", onClick=[B.call(page_view, "pageTo", page)])], [
            B.label("Label", caption, size=(400, 110), font=58),
        ])
    return B.obj("Tabs", [_frac_rect(B, 0.04, 0.96, 225, 120)], [
        tab("SkinTab", "Ghosts", 0, 0.0, 0.485, "#F9844A"),
        tab("MapTab", "Maps", 1, 0.515, 1.0, "#90BE6D"),
    ])


def page_dots(B):
    dots = B.obj("Dots", [B.rect((0.5, 0), pos=(0, 70), size=(200, 60)), B.comp("ToggleGroup")])
    for k in range(2):
        on = B.obj("On", [B.stretch(6), B.image("#FFD166", "Icon/panel", raycast=False)])
        dots.add(B.obj("Dot%d" % k, [
            B.rect((0.5, 0.5), pos=(-40 + 80 * k, 0), size=(44, 44)),
            B.image("#FFFFFF55", "Icon/panel", raycast=False),
            B.comp("Toggle", group=ref(dots, "ToggleGroup"), interactable=False,
                   graphic=ref(on, "Image")),
        ], [on]))
    return dots


def shop_ui(B):
    content = B.obj("Content", [B.comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1],
                                       pivot=[0, 0.5], anchoredPosition=[0, 0],
                                       sizeDelta=[2160, 0])],
                    [skin_page(B), map_page(B)])
    dots = page_dots(B)
    pages = B.obj("Pages", [
        B.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
               anchoredPosition=[0, -120], sizeDelta=[0, -600]),
        B.image("#00000001"),
        B.comp("RectMask"),
        B.comp("ScrollRect", content=ref(content, "RectTransform"), horizontal=True,
               vertical=False, inertia=False),
        B.comp("PageView", content=ref(content, "RectTransform"), sensitivity=1.0,
               toggleList=ref(dots, "Transform")),
    ], [content])
    return B.obj("ShopUI", [B.stretch(), B.image("#1D3557FF"), B.comp("ShopBackKey")], [
        tabs(B, ref(pages, "PageView")),
        pages,
        dots,
    ], active=False)
