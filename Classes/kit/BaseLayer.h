#pragma once

#include "engine/ui/Widget.h"
#include "guide/Guide.h"
#include "kit/LoadLock.h"
#include "kit/Requests.h"

namespace tarno {

class SocketConnect;

/// The game's live connection; null before the first sign-in.
SocketConnect* connection();

/// The base of every screen and dialog: its layout, its taps, its requests and its place in the tutorial.
class BaseLayer : public Layer, public OnGuideListener {
public:
    /// Runs `initData`, `initView` and `initFunction`.
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onBackKey() override;
    void onMenuKey() override;

    void onGuideStart(Guide* step) override { guideStep_ = step; }
    void onGuideFinish(Guide* step) override;

    TouchGroup* getSceneLayer() const { return sceneLayer_; }
    Widget* getSceneLayout() const { return sceneLayout_; }
    bool isLoading() const { return loadLock_.isLoading(); }

    /// Tells the tutorial that this layer is on show, as it does by itself when it has entered.
    void showGuide();
    /// Removes the layer at once.
    virtual void removeMe();
    /// Runs `removeMe` on the next frame.
    void close();

    /// Sends a request, as in `request(ServerMessageSender::sendItemSellMessage, key).apply(...).then(...)`,
    /// and holds the lock and shows the overlay until it is answered. Sends nothing while the lock is held.
    template <class Send, class... Args>
    Request& request(Send sender, const Args&... values) {
        if (isLoading()) return unsent();
        beginLoading();
        return unlocking(send(sender, values...));
    }
    /// As `request`, without the overlay: for what a double tap must not send twice.
    template <class Send, class... Args>
    Request& requestQuietly(Send sender, const Args&... values) {
        if (isLoading()) return unsent();
        loadLock_.doLoading();
        return unlocking(send(sender, values...));
    }
    /// Sends a request whatever the lock says.
    template <class Send, class... Args>
    Request& send(Send sender, const Args&... values) {
        Requests& requests = Requests::instance();
        sender(connection(), values...);
        return own(requests.latest());
    }

protected:
    virtual void initData() {}
    virtual void initView() {}
    virtual void initFunction() {}

    // The layout. A path is a widget's name, or "panel/name" for one inside another.
    /// Reads a layout and shows it centred, in a touch group.
    Widget& loadLayout(const std::string& file);
    Widget& adoptLayout(Widget* root);
    template <class T = Widget>
    T& widget(std::string_view path) {
        return widgetIn<T>(sceneLayout_ ? static_cast<Node&>(*sceneLayout_) : *this, path);
    }
    /// Of a label of any kind, a button or a field.
    void setText(std::string_view path, std::string text);
    void setText(std::string_view path, int64_t number) { setText(path, std::to_string(number)); }
    void setImage(std::string_view path, const std::string& picture);
    void setShown(std::string_view path, bool shown) { widget(path).setShown(shown); }

    /// Makes a widget touchable; it clicks when pressed and acts when released.
    void onTap(std::string_view path, std::function<void()> action);
    /// As `onTap`, but first tells the tutorial that its step is done.
    void onGuidedTap(std::string_view path, std::function<void()> action);

    // Dialogs.
    /// Pops the layer in behind its veil "Panel_black", if it has one.
    void popIn();
    /// Plays the open-panel sound now, and the close-panel sound in `removeMe`.
    void playPanelSounds();

    // Replies.
    /// Hears every successful reply or push of an id while on stage, whoever asked for it.
    template <class Record>
    void onReply(Msg id, std::function<void(Record&)> handler) {
        replyHandlers_.emplace_back(id, Request::typed(std::move(handler)));
    }
    /// Every layer hears all replies from its enter to its exit, so that each one on show answers a refusal
    /// with its own toast. A layer that is no screen of its own, or that leaves the replies to the dialogs
    /// over it, calls this in `init` and hears none.
    void ignoreReplies() { observesReplies_ = false; }
    /// Calls `onRefusal` for a reply without a record, and otherwise the handlers of `onReply`.
    virtual void receiveMsg(ResponseResult& result);
    /// Frees the lock and toasts the reason, whichever screen's request was refused.
    virtual void onRefusal(const ResponseResult& result);
    /// Holds the lock and shows the overlay, for a wait that is no `request`.
    void beginLoading();
    void endLoading(bool succeeded = true);

    // The tutorial.
    /// When a screen reports itself to the tutorial: as it has entered, or only when it calls `showGuide`
    /// once what a pointer may point at has come (a list from the server, say).
    enum class GuideReport { OnEntry, WhenReady };
    /// Makes the layer report itself under this id.
    void setGuideWindow(GuideWindow window, GuideReport report = GuideReport::OnEntry) {
        guideWindow_ = window;
        guideReport_ = report;
    }
    GuideWindow getGuideWindow() const { return guideWindow_; }
    /// Tells the tutorial that the player has done what the step on show asks.
    void notifyGuide();

    LoadLock loadLock_;
    RefPtr<LoadUI> loadUI_;

private:
    Request& own(Request& sent);
    Request& unlocking(Request& sent);
    static Request& unsent();

    RefPtr<TouchGroup> sceneLayer_;
    RefPtr<Widget> sceneLayout_;
    std::deque<std::pair<Msg, Request::Handler>> replyHandlers_;
    RefPtr<Guide> guideStep_;
    GuideWindow guideWindow_ = GuideWindow::None;
    GuideReport guideReport_ = GuideReport::OnEntry;
    bool observesReplies_ = true;
    bool closesWithSound_ = false;
};

/// The base of every full screen; the back key asks whether to leave the game.
class TopLayer : public BaseLayer {
public:
    static constexpr int kExitDialogTag = 1234;
    /// The full screen on show, or null.
    static inline TopLayer* sCurrTopLayer = nullptr;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onBackKey() override;

    /// Which of the tutorial's windows this screen is.
    virtual GuideWindow getScreenId() const { return getGuideWindow(); }
    /// Goes to the hub through the loading scene; a screen with something to store first overrides it.
    virtual void leaveForHub();

private:
    static void exitDialogCallback();
};

/// A scene with a request lock and an overlay of its own.
class BaseScene : public Scene {
    CREATABLE(BaseScene);

public:
    bool init() override {
        loadUI_ = LoadUI::create(this);
        return true;
    }

protected:
    LoadLock loadLock_;
    RefPtr<LoadUI> loadUI_;
};

}  // namespace tarno
