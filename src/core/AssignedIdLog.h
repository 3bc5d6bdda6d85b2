#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillmere {

// Remembers every id that a save hands out (generated keys of records and parts,
// owner ids given to new children), so that a save whose rows are rolled back can
// give the records back the ids they had before: the rows and the records stay in
// step, and the user's edits can be saved again.
//
// The outermost UnitOfWork of a connection opens a log that lasts until it
// commits (the log is dropped) or rolls back (every id is restored, the last one
// first), so a commit that fails takes the ids back as a failed statement does.
// A save opens a Scope: inside a unit's log it joins it; on its own (no unit) it
// keeps a log of its own and restores it when the save ends by an exception.
//
// Saves run on the user-interface thread; the current log is kept per thread.
class AssignedIdLog
{
public:
    // Becomes the current log until destroyed; the one before is current again after.
    AssignedIdLog();
    ~AssignedIdLog();
    AssignedIdLog(const AssignedIdLog &) = delete;
    AssignedIdLog &operator=(const AssignedIdLog &) = delete;

    // Gives every recorded id back, the last one first, and forgets them.
    void restore();
    // Forgets the recorded ids: their rows are there to stay.
    void discard() { m_restores.clear(); }

    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        // Set only when no log was current, that is outside any unit of work.
        std::unique_ptr<AssignedIdLog> m_own;
        int m_uncaught;
    };

    // Records how to undo one assignment in the current log. Without one nothing is kept.
    static void record(std::function<void()> restore);
    // Records that `record`'s id was `previous`; the log keeps the record alive.
    template<typename T>
    static void recordId(std::shared_ptr<T> record, std::optional<int32_t> previous)
    {
        if (record)
            AssignedIdLog::record(
                [record = std::move(record), previous] { record->setId(previous); });
    }

private:
    std::vector<std::function<void()>> m_restores;
    AssignedIdLog *m_previous;
};

} // namespace quillmere
