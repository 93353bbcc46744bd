#pragma once
// What the dialog interfaces share: one process-wide instance, the Qt
// implementation unless a test installs another, and the answer queue of the
// scripted implementations that tests install.

#include <utility>
#include <vector>

namespace ui {

template <class Interface, class QtImplementation>
class ProcessWide {
public:
    static Interface &get()
    {
        static QtImplementation qt;
        Interface *installed = slot();
        return installed ? *installed : qt;
    }
    static void install(Interface *instance) { slot() = instance; } // nullptr restores the Qt one

private:
    static Interface *&slot()
    {
        static Interface *installed = nullptr;
        return installed;
    }
};

// The first queued answer, taken off the queue; fallback when the queue is empty.
template <class Answer>
Answer takeFirstAnswer(std::vector<Answer> &queue, Answer fallback)
{
    if (queue.empty())
        return fallback;
    Answer first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

} // namespace ui
