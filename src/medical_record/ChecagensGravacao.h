#pragma once
// The record save's checks as one table, in the order the save runs them:
// before the writing (table 27, the examiner, then the consistency of the
// dates, the partner client and the billing choice for the types that are
// checked) and at the start of the writing stage (pending exams, then the
// eSocial readiness). Each check answers nothing, a refusal or a warning;
// the run stops at the first refusal and keeps the warnings met before it.

#include "medical_record/GravacaoFicha.h"

#include <optional>
#include <vector>

namespace GravacaoFicha {

// A check that refused the save: its message and where it sends the
// operator. A refusal of the writing stage also says the save failed.
struct Recusa {
    Mensagem mensagem;
    CampoRecusa campo = CampoRecusa::Nenhum;
    bool limpaConclusao = false;
    bool restauraExaminador = false;
    bool naGravacao = false;
};

struct Verificacao {
    std::vector<Mensagem> avisos; // the warnings before the refusal, in order
    std::optional<Recusa> recusa;
    bool s2220 = false; // no refusal, and the S-2220 event is due after the commit
};

// Runs the checks on the open record; `idExaminador` is the examiner the
// save will store. The dismissal check clears the record's conclusion date.
Verificacao verifica(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
    OpenRecord& ficha, const Tela& tela, int idExaminador);

} // namespace GravacaoFicha
