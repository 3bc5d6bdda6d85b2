#include "model/Weight.h"

namespace quillmere {

namespace {

// Java int arithmetic: two's complement wrap-around, done on unsigned values so
// that an overflow is defined.
int32_t wrap(uint32_t value)
{
    return static_cast<int32_t>(value);
}

constexpr int32_t DRAM_QUOTIENT_SCALE = 7;

} // namespace

const platform::Decimal &Weight::GRAMS_PER_DRAM()
{
    static const platform::Decimal value = platform::Decimal::fromDouble(1.7718452);
    return value;
}

Weight::Weight(bool metric, double grams)
    : m_grams(platform::Decimal::fromDouble(grams))
    , m_metric(metric)
{ }

double Weight::getGrams() const
{
    return m_grams.toDouble();
}

int32_t Weight::wholeGrams() const
{
    return m_grams.intValue();
}

int32_t Weight::wholeDrams() const
{
    return m_grams.divide(GRAMS_PER_DRAM(), DRAM_QUOTIENT_SCALE).intValue();
}

int32_t Weight::getLargeUnit() const
{
    if (wholeGrams() <= 0)
        return 0;
    if (m_metric) {
        // Exact: dividing by 1000 needs three more places.
        return m_grams.divide(platform::Decimal(1000), m_grams.scale() + 3).intValue();
    }
    return wholeDrams() / 256;
}

int32_t Weight::getSmallUnit() const
{
    const int32_t whole = wholeGrams();
    if (whole <= 0)
        return 0;
    if (m_metric) {
        const int32_t kilograms
            = m_grams.divide(platform::Decimal(1000), m_grams.scale() + 3).intValue();
        return wrap(uint32_t(whole) - 1000u * uint32_t(kilograms));
    }
    return (wholeDrams() % 256) / 16;
}

int32_t Weight::getDrams() const
{
    if (wholeGrams() <= 0)
        return 0;
    return wholeDrams() % 256 % 16;
}

void Weight::setMetricAmount(int32_t kilograms, int32_t grams)
{
    m_grams = platform::Decimal(wrap(uint32_t(kilograms) * 1000u + uint32_t(grams)));
}

void Weight::setImperialAmount(int32_t pounds, int32_t ounces, int32_t drams)
{
    const int32_t total = wrap(uint32_t(pounds) * 256u + uint32_t(ounces) * 16u + uint32_t(drams));
    m_grams = platform::Decimal(total).multiply(GRAMS_PER_DRAM());
}

void Weight::setGrams(std::optional<double> grams)
{
    m_grams = grams ? platform::Decimal::fromDouble(*grams) : platform::Decimal();
}

} // namespace quillmere
