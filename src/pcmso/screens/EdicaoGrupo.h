#pragma once
// The group operations of the scope screen's "Apresentação" tab. Each one
// works on the context it is given and returns true when it changed the
// scope (the screen then reloads its lists).

#include "pcmso/ContextoEscopo.h"

class TDMBase;
class QWidget;

namespace EdicaoGrupo {

// "&Inclui": a new group in the context's sector (or one chosen in the editor).
bool inclui(TDMBase& dm, const ContextoEscopo& c, QWidget* pai);
// "&Altera": the context's current group.
bool altera(TDMBase& dm, const ContextoEscopo& c, QWidget* pai);
// "&Elimina": the current group with every row that depends on it.
bool elimina(TDMBase& dm, const ContextoEscopo& c, QWidget* pai);
// "&Transfere": functions of the current group to another of its sector.
bool transfere(TDMBase& dm, const ContextoEscopo& c, QWidget* pai);
// "Im&portar de outra formatação": exams and agents of another group.
bool importa(TDMBase& dm, const ContextoEscopo& c, QWidget* pai);

} // namespace EdicaoGrupo
