#pragma once
// What the document assistant's content buttons run: the pre-introduction,
// standard text, annex, pre-annex and schedule choices of the selected
// client. Each opens its screen modally and stores what was chosen.

#include "documents/Conteudos.h"

#include <functional>

class QWidget;
class TDMBase;

namespace ConteudosAssistente {

// The client's introductions of `tipo` ("PCMSO"/"PGR") chosen on the
// selection screen, remembered and given back (by description).
QVector<Introducoes::Item> introducao(TDMBase& dm, const QString& tipo, QWidget* parent);
// The generic standard text chosen for the client's document (0: none
// chosen, nothing stored).
int textoPadrao(TDMBase& dm, const QString& tipo, QWidget* parent);
// The library of the type, for maintenance only.
void cadastraTextoPadrao(TDMBase& dm, const QString& tipo, QWidget* parent);
// The client's annexes of the PCMSO or PPRA/PGR list, in print order.
QVector<AnexosSel::Selecionado> anexos(TDMBase& dm, AnexosSel::Lista lista, bool ordemPersonalizada, QWidget* parent);
void preAnexos(TDMBase& dm, const QString& tipo, QWidget* parent);
// The PCMSO schedule: "Acesso negado." without the schedule right; a chosen
// schedule becomes the company's. Returns the company's schedule afterwards.
int cronogramaPCMSO(TDMBase& dm, QWidget* parent);

// The content buttons of the assistant's PCMSO ("PCMSO") or PGR page, in a
// group of their own; `ordemPersonalizada` reads the PCMSO's order option.
// The client's standard text shows by its code and description beside its
// button while the window's "Imprimir Texto Padrao Cadastrado" is ticked;
// the PCMSO group shows the company's schedule with its years.
QWidget* botoes(TDMBase& dm, const QString& documento, std::function<bool()> ordemPersonalizada, QWidget* pai);

// The basic tab's PCMSO schedule: "Cronograma do PCMSO:", the schedule with
// its years and "&Configura", which brings the window's PCMSO page forward
// and presses its "Cronograma". Shown only while the window prints the
// PCMSO with its annual report (the part as last stored).
QWidget* resumoCronograma(TDMBase& dm, QWidget* pai);
// Writes the schedule labels of the window (both tabs) from the company's
// annual-plan configuration.
void mostraResumoCronograma(TDMBase& dm, QWidget* janela);

} // namespace ConteudosAssistente
