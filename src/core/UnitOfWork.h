#pragma once

namespace quillmere {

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
class UnitOfWork
{
public:
    explicit UnitOfWork(ResultRowReader &connection);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork &) = delete;
    UnitOfWork &operator=(const UnitOfWork &) = delete;

    void commit();

private:
    ResultRowReader &m_connection;
    bool m_outermost;
    bool m_done = false;
};

} // namespace quillmere
