// Build-time tool: writes images of the program icon as PNG files for the
// desktop's icon theme.
//
//   kestrune_icon_pngs ICON.ico OUTPUT_FOLDER SIZE...
//
// For each SIZE it writes OUTPUT_FOLDER/SIZExSIZE/apps/kestrune-color-name-maker.png
// from the icon's image of that size with the most colour bits (the one with
// a real alpha channel), and fails when the icon has no image of that size.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Entry {
  int size;
  int bits;
};

// The icon's directory: a 6-byte header, then 16 bytes for each image.
std::optional<std::vector<Entry>> ReadDirectory(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  auto u8 = [&](qsizetype at) { return static_cast<int>(static_cast<unsigned char>(bytes[at])); };
  auto u16 = [&](qsizetype at) { return u8(at) | (u8(at + 1) << 8); };
  if (bytes.size() < 6 || u16(0) != 0 || u16(2) != 1) return std::nullopt;
  const int count = u16(4);
  if (bytes.size() < 6 + 16 * count) return std::nullopt;
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i) {
    const qsizetype at = 6 + 16 * i;
    entries.push_back({u8(at) == 0 ? 256 : u8(at), u16(at + 6)});
  }
  return entries;
}

int Fail(const QString& message) {
  std::fprintf(stderr, "kestrune_icon_pngs: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 4)
    return Fail(QStringLiteral("usage: kestrune_icon_pngs ICON.ico OUTPUT_FOLDER SIZE..."));
  const QString icon = args[1];
  const QDir output(args[2]);
  const auto entries = ReadDirectory(icon);
  if (!entries) return Fail(icon + QStringLiteral(" is not an icon file"));

  for (const QString& size_arg : args.mid(3)) {
    bool number = false;
    const int size = size_arg.toInt(&number);
    if (!number || size <= 0) return Fail(size_arg + QStringLiteral(" is not a size"));
    std::optional<int> best;
    for (int i = 0; i < static_cast<int>(entries->size()); ++i) {
      const Entry& e = (*entries)[static_cast<std::size_t>(i)];
      if (e.size == size && (!best || e.bits > (*entries)[static_cast<std::size_t>(*best)].bits)) best = i;
    }
    if (!best) return Fail(QStringLiteral("the icon has no %1x%1 image").arg(size));

    QImageReader reader(icon, "ico");
    if (!reader.jumpToImage(*best)) return Fail(QStringLiteral("cannot reach image %1").arg(*best));
    const QImage image = reader.read();
    if (image.isNull() || image.width() != size || image.height() != size)
      return Fail(QStringLiteral("cannot read image %1: %2").arg(*best).arg(reader.errorString()));

    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    if (!output.mkpath(folder)) return Fail(QStringLiteral("cannot make ") + output.filePath(folder));
    const QString png = output.filePath(folder + QStringLiteral("/kestrune-color-name-maker.png"));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(png, "PNG"))
      return Fail(QStringLiteral("cannot write ") + png);
  }
  return 0;
}
