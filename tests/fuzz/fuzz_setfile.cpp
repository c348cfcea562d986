// Configuration set files (*.kelp): a refused file leaves the image as it was; an accepted one
// agrees with the parser, and saving it and loading the result gives the same image.
#include "fuzzsupport.h"

#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/setfile.h"
#include "sets/setfileinfo.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Scratch& scratch = fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString in = scratch.Path(QStringLiteral("in.kelp"));
    fuzz::Scratch::Write(in, bytes);

    TKELP_2N image;
    fuzz::FillImage(image);
    const QByteArray before = fuzz::ImageState(image);
    try {
        FUZZ_CHECK(LoadSetFile(image, in) == int(size), "the load returns the file's length");
    } catch (const KelpError&) {
        FUZZ_CHECK(fuzz::ImageState(image) == before, "a refused set file changed the image");
        return 0;
    }
    const TSetFileContent content = ParseSetFile(bytes, in);
    FUZZ_CHECK(image.Header().Data() == content.header, "the header is the file's");
    FUZZ_CHECK(image.Bank0().Data() == content.banks[0], "bank 0 is the file's");
    FUZZ_CHECK(image.Bank1().Data() == content.banks[1], "bank 1 is the file's");
    FUZZ_CHECK(!content.hasBank2 || image.Bank2().Data() == content.banks[2], "bank 2");
    FUZZ_CHECK(content.hasBank2 || image.Bank2().Data() == QByteArray(256, '\0'),
               "a version 100 set zeroes bank 2");
    FUZZ_CHECK(image.GetFileName() == in, "the image carries the file name");

    // The Info page reads every header field; stored dates may be anything.
    DescribeSetFile(image);

    const QString out = scratch.Path(QStringLiteral("out.kelp"));
    image.SetFileName(out);
    SaveSetFile(image, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    const QByteArray saved = fuzz::Scratch::Read(out);
    if (content.hasBank2 && content.trailingBytes == 0) {
        // Only the version and the updated stamp change.
        QByteArray expected = bytes;
        expected.replace(11, 6, QByteArray("\x01\x02\x14\x03\x04\x05", 6));
        expected[0] = 110;
        expected[1] = 0;
        FUZZ_CHECK(saved == expected, "a saved set keeps every byte but the stamp");
    }
    TKELP_2N again;
    LoadSetFile(again, out);
    FUZZ_CHECK(again.Header().Data() == image.Header().Data(), "save then load: header");
    FUZZ_CHECK(again.BanksEqual(image), "save then load: banks");
    return 0;
}
