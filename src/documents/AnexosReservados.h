#pragma once
// The built-in pages of the three reserved annexes, printed instead of their
// stored text: "0-PADRÃO" its title page (the ergonomics pictures are the
// clinic's own material, not shipped), "1-PADRÃO" the EPI delivery sheet of
// one worker to be filled by hand, "2-PADRÃO" the attendance list of a talk.
// Rules side: report templates, no widgets.

#include "platform/report/Engine.h"

#include <QString>

namespace Anexos {

// The pages of a reserved prefix (Anexos::prefixoReservado); the attendance
// list prints `nomeCliente` under its signature lines (empty in the library's
// preview). Throws zk::Error for any other prefix.
zk::report::PreparedReport paginasReservadas(const QString& prefixo, const QString& nomeCliente = {});

} // namespace Anexos
