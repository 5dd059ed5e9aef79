// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, one a line, the keys of the platform plugins this Qt finds: the names QT_QPA_PLATFORM
// takes. They are read from each plugin's metadata, as Qt chooses a plugin, for the plugins' file
// names and packages change between Qt versions (libqwayland-generic.so on Qt 6.4 and 6.8,
// libqwayland.so on Qt 6.11).

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    // Where Qt looks for a platform plugin, in its order.
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");

    QTextStream out(stdout);
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            // The metadata is read from the file; the plugin is not loaded.
            const QJsonObject meta = QPluginLoader(dir.filePath(name)).metaData();
            if (!meta.value(QStringLiteral("IID"))
                     .toString()
                     .startsWith(
                         QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactory")))
                continue;
            const QJsonArray keys = meta.value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const auto& key : keys)
                out << key.toString() << '\n';
        }
    }
    return 0;
}
