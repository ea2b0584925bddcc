#pragma once
// "A.S.O - Novo Exame" (TfrmFichaMedicaInclui): the new-record dialog of the
// employee's record list. It proposes the next periodic date with its
// periodicity text, runs the "&Ok" checks of NovaFicha in order and hands a
// plain request to the record editor (TfrmFichaMedicaCad, through Telas),
// which creates the record in one transaction; where the editor is not
// registered the request becomes the bare record row (NovaFicha::criaFicha)
// and the opener says the editor is not in this version.

#include "core/Variantes.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "medical_record/NovaFicha.h"
#include "medical_record/screens/CamposFicha.h"
#include "medical_record/screens/DialogoFicha.h"

class QSqlRecord;

class TfrmFichaMedicaInclui : public DialogoFicha, public CaixasFicha {
    Q_OBJECT
public:
    TfrmFichaMedicaInclui(TDMBase& dm, const Chaves::AberturaFichaNova& abertura, QWidget* parent = nullptr);

    // The request as the controls hold it now.
    NovaFicha::Pedido pedido() const;
    // The dialog variant of the next periodic date, into its field and text.
    void calculaProximoPeriodico();
    void ok();
    int fichaCriada() const { return m_ficha; }

    zk::grid::DateEdit* dtProximoPeriodico = nullptr;
    QLabel* lPeriodicidade = nullptr;

private:
    void tipoMudou();
    void carregaConvenios();
    void mostraProximo(bool visivel);
    TDMBase& m_dm;
    NovaFicha::Contexto m_ctx;
    Variantes m_variantes;
    QList<int> m_medicos; // ids in the list's order
    int m_ficha = 0;
    int m_convenioProposto = 0; // preselected at opening and after "C&onvenios"
    std::optional<Geral::MudancaFuncao> m_mudanca; // the change-of-function dialog's choice
};

// The context both record dialogs (new record, header change) take from the
// session and the general parameters row: the client without contract, the
// walk-in client, the default coordinator, the variants, the operator, the
// date and the billing switches.
void preencheContextoDialogo(
    TDMBase& dm, const QSqlRecord& gerais, const Variantes& variantes, NovaFicha::Contexto& ctx);

// The record rules' steps on screen: a question asked through Dialogos
// ("Sim" true), a refusal's or cancel's message shown.
bool perguntaFicha(const NovaFicha::Pergunta& q);
void mostraMensagemFicha(const NovaFicha::Resultado& r);
// Runs `verifica(respostas)` again with each answer until it asks nothing
// more (a question asked twice is left unanswered: the dialog stays open).
template <class Verifica> auto verificaPerguntando(Verifica verifica)
{
    NovaFicha::Respostas respostas;
    for (;;) {
        auto r = verifica(respostas);
        if (r.estado != NovaFicha::Resultado::Estado::Pergunta || !r.pergunta
            || respostas.resposta(r.pergunta->questao))
            return r;
        respostas.responde(r.pergunta->questao, perguntaFicha(*r.pergunta));
    }
}
