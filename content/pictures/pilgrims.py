"""The five grades of escort: a card for the choice, and a token for the road."""

from builder import draw, picture
from content.kit import layers

PILGRIMS = (("wujing", "grey"), ("bajie", "green"), ("aoguang", "blue"), ("wukong", "purple"), ("sanzang", "amber"))

for grade, (who, tone) in enumerate(PILGRIMS, 1):
    picture(f"xitianqujing/{grade}.png",
            layers(130, 170, (draw("card 130x170", tone=tone), 65, 85), (draw("figure 128", who=who), 65, 94)))
    walker = (draw("figure 96", who=who), 48, 48)
    picture(f"xitianqujing/five_{grade}_normal.png", layers(96, 96, walker))
    for whose, light in (("me", "gold"), ("notme", "rose")):
        picture(f"xitianqujing/five_{grade}_{whose}.png",
                layers(96, 96, (f"glow 96 tone={light}", 48, 48), (f"ring 96 tone={light}", 48, 48), walker))
