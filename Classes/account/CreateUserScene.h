#pragma once

#include "engine/ui/TextField.h"
#include "kit/BaseLayer.h"

namespace tarno {

class OnLoadListener;

/// Role creation: the choice of one of three roles, and its name.
class CreateUserScene : public TopLayer {
    CREATABLE(CreateUserScene);

public:
    static Scene* scene() { return Scene::with(create()); }
    static void loadRes(OnLoadListener* listener);
    static void releaseRes();

private:
    void initView() override;
    void initNameBox();
    void onNameEdited(TextField::Event event);
    Node& cardAt(int card);
    void initRole(int card);
    void changeRole(int card);
    void randomNick();
    void createNick();

    TextField* nameBox_ = nullptr;
    int selectedCard_ = -1;
};

}  // namespace tarno
