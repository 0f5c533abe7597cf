#pragma once

#include "Prelude.h"

namespace tarno {

/// Remembers, from screen to screen, that chat has come since the chat screen was last opened.
class gloabVarible {
    PROPERTY(bool, HasNewChat);

public:
    static gloabVarible* getInstance() {
        static gloabVarible instance;
        return &instance;
    }
};

}  // namespace tarno
