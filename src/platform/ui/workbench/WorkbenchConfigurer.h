#pragma once

namespace quillmere::platform {

class Workbench;

// What the workbench advisor may set when the workbench initialises.
class WorkbenchConfigurer
{
public:
    explicit WorkbenchConfigurer(Workbench *workbench)
        : m_workbench(workbench)
    { }

    Workbench *getWorkbench() const { return m_workbench; }
    // Whether the window layout is saved on close and restored on the next start.
    void setSaveAndRestore(bool enabled) { m_saveAndRestore = enabled; }
    bool getSaveAndRestore() const { return m_saveAndRestore; }

private:
    Workbench *m_workbench;
    bool m_saveAndRestore = false;
};

} // namespace quillmere::platform
