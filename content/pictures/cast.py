"""The four pictures of every figure."""

from builder import picture
from content.art.cast import CAST
from content.recipes.illustrations import SERPENT

for who in (*CAST, SERPENT):
    picture(f"hero2/{who}.png", "figure 180x190", who=who)
    picture(f"hero3/BS{who}.png", "figure 342x260 view=half", who=who)
    picture(f"touxiang/{who}.png", "figure 80 view=head", who=who)
    picture(f"yuantx/{who}.png", "figure 84 view=round", who=who)
