"""Stand-ins for two layouts of the heroes screen, which the splash scene reads ahead."""

from content.kit import *

layout("renwu.csb")
layout("beibaoItemPanel.csb")
