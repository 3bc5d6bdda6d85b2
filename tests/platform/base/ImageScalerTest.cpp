/*
 * Runs generated pictures through decoding, scaling and JPEG encoding, and checks that bytes which
 * cannot be a picture are refused with an ImageError. One table serves both purposes: a row with a
 * valid expected size takes the whole path, a row with an invalid size must fail in decode.
 * Reading from disk is tested apart, in a temporary directory.
 */
#include "platform/base/ImageScaler.h"
#include "platform/base/ImageError.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace quillmere::platform;

namespace {

// Encodes a picture of one colour in memory, so the tests need no picture files. The buffer writes
// straight into the returned array.
QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

struct ScaleCase
{
    const char *name;
    // A function rather than the bytes, so that a picture is made when its row runs and not while
    // the table is built.
    std::function<QByteArray()> bytes;
    QSize expected; // invalid when the bytes must be refused
    // A fragment to be found in the message; rows that succeed do not look at it.
    const char *error;
};

class ImageScalerTable : public ::testing::TestWithParam<ScaleCase>
{
};

// Decode, scale the longer side to 200 and encode again; what cannot be a
// picture is refused with a message that says so.
TEST_P(ImageScalerTable, ScalesTheLongerSideOrRefusesClearly)
{
    const ScaleCase &row = GetParam();
    const QByteArray bytes = row.bytes();
    // A default-constructed QSize is -1 by -1 and therefore invalid, which is how "{}" in the
    // table marks a refusal.
    if (!row.expected.isValid()) {
        try {
            ImageScaler::decode(bytes);
            FAIL() << "decoded";
        } catch (const ImageError &error) {
            EXPECT_NE(error.message().indexOf(row.error), -1) << error.what();
        }
        return;
    }
    // For the landscape row the factor is 200 / 4000, so 3000 becomes 150.
    const QImage scaled = ImageScaler::scaleToLongerSide(ImageScaler::decode(bytes), 200);
    EXPECT_EQ(scaled.size(), row.expected);
    const QByteArray encoded = ImageScaler::encodeJpeg(scaled);
    // A JPEG stream starts with these two bytes, its start-of-image marker.
    EXPECT_TRUE(encoded.startsWith("\xff\xd8"));
    EXPECT_EQ(ImageScaler::decode(encoded).size(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageScalerTable,
    ::testing::Values(ScaleCase { "Landscape", [] { return jpeg(4000, 3000); }, { 200, 150 }, "" },
        ScaleCase { "Portrait", [] { return jpeg(3000, 4000); }, { 150, 200 }, "" },
        ScaleCase { "Square", [] { return jpeg(640, 640); }, { 200, 200 }, "" },
        // 1000 × 333 gives 66.6, rounded up.
        ScaleCase { "RoundsHalfUp", [] { return jpeg(1000, 333); }, { 200, 67 }, "" },
        ScaleCase { "EmptyBuffer", [] { return QByteArray(); }, {}, "empty" },
        ScaleCase { "TruncatedJpeg", [] { return jpeg(400, 300).left(120); }, {}, "picture" },
        ScaleCase {
            "TextFile", [] { return QByteArray("Just a few words.\n"); }, {}, "not a picture" },
        // A header that asks for 3.6 GB of pixels.
        ScaleCase {
            "HugeHeader", [] { return QByteArray("P6\n30000 30000\n255\n"); }, {}, "too large" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ImageScalerTest, ReadsAFileAndRefusesOneThatIsMissing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg(300, 400));
    file.close();
    EXPECT_EQ(ImageScaler::decodeFile(path).size(), QSize(300, 400));

    try {
        ImageScaler::decodeFile(dir.filePath("missing.jpg"));
        FAIL() << "read a missing file";
    } catch (const ImageError &error) {
        // The message has to name the file that could not be read.
        EXPECT_NE(error.message().indexOf("missing.jpg"), -1) << error.what();
    }
}

} // namespace
