#pragma once

#include <memory>

namespace quillmere {

class AssignedIdLog;
class ResultRowReader;

// The transaction guard of one user action that writes. Call commit() at the
// end of the successful path; a guard that goes out of scope without it (an
// exception, an early return) rolls the action back. Guards nest: an inner
// guard's commit() leaves the decision to the outermost one, and an inner
// guard left without commit() makes the outer commit() roll back and fail.
//
//     UnitOfWork unit(connection);
//     dao.update(connection, record);
//     unit.commit();
//
// The outermost guard checks foreign keys when it commits rather than at each
// statement, so that an action may write its rows in any order that ends
// consistent; a real violation fails the commit. Whenever it rolls back, also
// after a failed commit, the ids its saves handed out are taken back from the
// records (AssignedIdLog), so the records must outlive the guard.
class UnitOfWork
{
public:
    explicit UnitOfWork(ResultRowReader &connection);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork &) = delete;
    UnitOfWork &operator=(const UnitOfWork &) = delete;

    void commit();

private:
    void rollBack() noexcept;

    ResultRowReader &m_connection;
    bool m_outermost;
    bool m_done = false;
    // Only in the outermost guard.
    std::unique_ptr<AssignedIdLog> m_assignedIds;
};

} // namespace quillmere
