#pragma once
// What the blackboard display asks of the main window, which implements it.

class BlackboardDisplayHost {
public:
    virtual ~BlackboardDisplayHost() = default;
    // The main window's top (twips), set while the display is being placed over the screen.
    virtual void SetMainWindowTop(double top) = 0;
    // The display closed by its close box while the main window stays open: the next
    // blackboard request can enter again, and the main window takes its normal layout.
    virtual void RearmBlackboardRequest() = 0;
    virtual void ReturnToNormalLayout() = 0;
};
