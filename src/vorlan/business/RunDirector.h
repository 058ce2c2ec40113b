#pragma once

namespace vorlan {

class Camera;

/// What the gameplay view asks of the wave launcher: start a run or a lesson in a view, let it launch or hold it,
/// hold it for the special move, and choose where the star stands after a change of nebula. The launcher lives as
/// long as the game; the view is handed one when it is made.
class RunDirector {
public:
    virtual ~RunDirector() = default;

    virtual void start(Camera& camera) = 0;
    virtual void startHowToPlay(Camera& camera) = 0;
    virtual void setActiveLaunch(bool isActive) = 0;
    virtual void doZandrel() = 0;
    /// A station from 1 to 4 for the star at the start of a nebula.
    virtual int chooseJumpPos() = 0;
};

}  // namespace vorlan
