"""The game's colours. Wherever a recipe takes a colour, it takes one of these names or #rrggbb."""

from builder import ContentError

PALETTE = {
    "paper": "#eadcb8", "cream": "#fff4d6", "ink": "#241a14", "mist": "#b9c2ab", "hill": "#3f5d5c",
    "lacquer": "#33211d", "night": "#16222b", "wood": "#6b4428", "bronze": "#a8743c", "silver": "#c5ced6",
    "gold": "#e9b94f", "amber": "#ad661c", "vermilion": "#c8503a",
    "red": "#962d22", "blue": "#23597a", "purple": "#5a3878", "green": "#1f6a4a", "teal": "#1f6668",
    "grey": "#6a6865", "white": "#ffffff", "black": "#000000",
    # Bright ones, for light and for text on lacquer.
    "fire": "#ff7a33", "jade": "#6fe08c", "sky": "#62cdf5", "violet": "#d47cf5", "rose": "#ff6a5c",
}
#: Item and hero qualities, from common to legendary.
QUALITIES = ("#b9b6ad", "#4fb86a", "#45aede", "#b862dc", "#f59a2e", "#ee4b3a")


def color(name):
    if name.startswith("#"):
        return name
    if name not in PALETTE:
        raise ContentError(f"unknown colour '{name}'; there are {', '.join(PALETTE)}")
    return PALETTE[name]


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(color(first)[1:7]), bytes.fromhex(color(second)[1:7]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(name, share=0.25):
    return mix(name, "cream", share)


def darker(name, share=0.35):
    return mix(name, "#0a0504", share)
