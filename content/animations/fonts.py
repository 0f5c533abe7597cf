"""The bitmap font that layouts use unless they name another."""

from content.kit import *

lettered_font("fonts/gilt.fnt", 24)
