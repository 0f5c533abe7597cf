"""What a content source may ask of the builder."""

from .catalog import ContentError, copy, generate, require, write
from .icons import icon_body
from .pictures import Picture, draw, picture, recipe
from .sheets import bitmap_font, property_list, sheet
from .tables import element, table, xml_file
from .typeface import FONT_FAMILY, text_width

__all__ = [
    "FONT_FAMILY", "ContentError", "Picture", "bitmap_font", "copy", "draw", "element", "generate",
    "icon_body", "picture", "property_list", "recipe", "require", "sheet", "table", "text_width",
    "write", "xml_file",
]
