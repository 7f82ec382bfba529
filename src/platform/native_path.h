#pragma once
// File names are bytes. Most are UTF-8, but a name copied from another
// system (a Windows-1250 "Dikt\xE1t.txt") need not be, and Qt's own
// conversion turns such bytes into U+FFFD for good: the file can be listed
// but never opened again by that name.
//
// A path read from the file system is held in a QString with every byte that
// is not part of valid UTF-8 kept as the lone surrogate U+DC80..U+DCFF, so
// that NativePath gives back exactly the bytes listed. Any other text path
// (typed, from the settings) encodes as UTF-8, as Qt encodes it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zapis {

// The bytes the file system knows `path` by.
QByteArray NativePath(const QString& path);
// A path as the file system gives it, with nothing of it lost.
QString PathFromNative(QByteArrayView bytes);
// `path` fit to be shown: each byte that is not UTF-8 becomes U+FFFD.
QString ShownPath(const QString& path);

} // namespace zapis
