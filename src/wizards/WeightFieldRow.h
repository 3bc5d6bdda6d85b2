#pragma once

#include <QObject>
#include <QPointer>

class QGridLayout;
class QLineEdit;

namespace quillmere {

// The weight fields of a wizard page row: kilograms and grams when metric,
// pounds, ounces and drams otherwise, digits only, each followed by its unit,
// then a filler that takes the spare width.
class WeightFieldRow : public QObject
{
    Q_OBJECT

public:
    // Adds the fields to the grid's row from the column on; the filler spans
    // fillerSpan columns. The fields are named <namePrefix>1 to 3.
    WeightFieldRow(bool metric, QGridLayout *grid, int row, int column, int fillerSpan,
        const QString &namePrefix);

    bool isMetric() const { return m_metric; }
    // Absent in metric mode.
    QLineEdit *getField(int part) const;
    // The grams the fields give (an empty field counts 0).
    double getGrams() const;
    // Some field holds more than blanks.
    bool hasText() const;

signals:
    void changed();

private:
    bool m_metric;
    QPointer<QLineEdit> m_fields[3];
};

} // namespace quillmere
