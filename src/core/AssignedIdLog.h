#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quillmere {

// Remembers every id that one save hands out (generated keys of records and parts,
// owner ids given to new children), so that a save that fails part-way can give the
// records back the ids they had before. The caller's UnitOfWork rolls the rows
// back; this puts the records in step with that.
//
// The outermost save opens a Scope; nested saves of parts and children join it.
// When the outermost Scope ends by an exception, every recorded id is restored, the
// last one first. On success the log is simply dropped.
class AssignedIdLog
{
public:
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        // Set only in the outermost scope, which owns the log.
        std::unique_ptr<std::vector<std::function<void()>>> m_log;
        int m_uncaught;
    };

    // Records how to undo one assignment. Outside any Scope nothing is kept.
    static void record(std::function<void()> restore);
};

} // namespace quillmere
