"""XML files: tables from rows, and tables that are put together from several files."""

import xml.etree.ElementTree as ET

from .catalog import write


def _text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    return f"{round(value, 4):.10g}" if isinstance(value, float) else str(value)


def element(tag, /, *children, **attributes):
    """An XML element. Children are elements, lists of them or a text; None is left out anywhere."""
    made = ET.Element(tag, {key: _text(value) for key, value in attributes.items() if value is not None})
    for child in children:
        if isinstance(child, ET.Element):
            made.append(child)
        elif isinstance(child, (str, int, float)):
            made.text = _text(child)
        elif child is not None:
            made.extend(element(tag, *child))
    return made


def xml_file(path, root):
    """Declares an XML file."""
    ET.indent(root)
    return write(path, '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, "unicode") + "\n")


def table(name, rows, row="row", root="root"):
    """Declares config/NAME.xml. A row is an element, or a dictionary of attributes."""
    elements = (element(row, **each) if isinstance(each, dict) else each for each in rows)
    return xml_file(f"config/{name}.xml", element(root, elements))
