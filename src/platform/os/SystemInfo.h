#pragma once
// What the program reports about itself and the machine: its version, the
// operating system's name and version, the logged-in user and the machine's
// network address. The about box, the error log, the access audit and the
// version check use them. Nothing here fails; unknown values are empty.

#include <QString>

namespace zk::os {

// The version the program set on QCoreApplication ("a.b.c.d").
QString programVersion();

// "<product name> - <product version> - <kernel version>".
QString osVersion();

// The login name of the process's user.
QString userName();

// The machine's first IPv4 address that is not a loopback one, as dotted
// text; empty when the machine has none.
QString localAddress();

// Compares "a.b.c.d" versions part by part as numbers (missing or
// non-numeric parts count as 0): negative, zero or positive.
int compareVersions(const QString& a, const QString& b);

} // namespace zk::os
