#pragma once
// The other planners of a plan that several edit at once (src/shared): every
// step the history keeps goes to them before it counts. The plan document
// holds one while it is shared.

class Planer;
struct Verlaufsschritt;

class Mitplaner {
public:
    virtual ~Mitplaner() = default;

    enum class Art { neu, zurueck, vor };
    // The step s was just made (neu), undone or redone on the plan p: its
    // parts keep what the plan held before, the plan holds what it holds
    // now. True when the other planners have it. Else the plan is as it was
    // before the step with what the others changed meanwhile, and
    // p.mitteilungen say why: a step made leaves the history, one undone or
    // redone stays where it was.
    virtual bool mitteilen(Planer& p, Verlaufsschritt& s, Art art) = 0;
    // The plan changed without a step (the history ended during the change
    // for want of memory): the change cannot reach the others.
    virtual void ohneschritt(Planer& p) = 0;
};
