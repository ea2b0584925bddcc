#pragma once
// A new medical record: the checks before the new-record dialog opens (the
// employee's sector and function in the PCMSO scope), the checks of its
// "&Ok" in their order, and the creation of the record row the dialog asks
// for. The checks show their messages and questions through Dialogos and
// say which field takes the focus; reads throw zk::DbError.

#include "medical_record/MudancaFuncao.h"
#include "medical_record/ProximoPeriodico.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

#include <optional>

class TDMBase;

namespace NovaFicha {

// What the record editor receives from the dialog: a plain new-record
// request.
struct Pedido {
    QDate dataExame;
    QString tipo; // TIPO_EXAME code
    int categoria = 0; // position in the sporadic-category list (0: not informed)
    QDate proximoPeriodico;
    QString periodicidade; // the text beside the date
    int idMedicoCoordenador = 0;
    QString medicoCoordenador; // the chosen name
    int idResponsavel = 0;
    int idClienteAvulso = 0;
    QString convenio; // agreement name; empty: none chosen
    int numeroGuia = 0;
    bool cortesia = false;
    bool ignorarPeriodicidade = false;
    // The new sector and function of a change of risks, once chosen: the
    // record takes them and the employee moves with the record's creation.
    std::optional<Geral::MudancaFuncao> mudancaFuncao;
};

// Opening --------------------------------------------------------------------

struct Empregado {
    int idCliente = 0;
    int codigo = 0;
    QString nome;
    int setor = 0;
    int funcao = 0;
    QDate nascimento;
};
Empregado empregado(zk::data::Connection& c, int idEmpregado);

// The scope check before the dialog: true when the dialog may open. The
// walk-in client skips it; without a group the message is shown (caption
// "Erro"), or with IGNORAR_PCMSO >= 1 the question (caption "Informação").
bool verificaEscopo(zk::data::Connection& c, const Empregado& e, bool clienteAvulso, bool varianteW);

// The one-off client block's caption for the walk-in client: "Cliente " +
// its name with only the first letter in upper case + ":".
QString legendaClienteAvulso(const QString& nomeAvulsoParticular);

// "&Ok" -----------------------------------------------------------------------

struct Contexto {
    Empregado empregado;
    bool clienteSemContrato = false; // the selected client is the walk-in client
    QString nomeClienteAvulsoParticular; // TDMBase.Cliente_Avulso_Particular
    bool avulsoCadastrado = false; // AVULSO_CADASTRADO >= 1
    int coordenacaoTipo = 0; // CLIENTE.COORDENACAO_TIPO
    QString medicoCoordenadorPadrao; // TDMBase.MCPadrao_MedicoCoordenador_Nome
    bool varianteJ = false;
    bool varianteWouB = false;
    bool supervisor = false;
    QDate dataAtual;
    bool faturamentoPorConvenio = false;
    bool direitoCortesia = false; // operator right at position 283
    // The employee's group periodicity (nothing: no group), for the next
    // periodic date when it is empty.
    std::optional<QString> periodicidadeGrupo;
};

struct Resultado {
    bool aceito = false;
    QString campo; // the control that takes the focus on a refusal ("" none)
    bool fechaDialogo = false; // the whole action was cancelled
};
// Runs the checks in order over `p` (which receives the next periodic date
// when it was empty). Courtesy is checked for every exam type.
Resultado verificaOk(zk::data::Connection& c, const Contexto& ctx, Pedido& p);

// Until the record editor takes the request: the record row with the
// request's columns, SITUACAO "X", with its "INC_FICHA_MEDICA" audit row and
// the employee's marks adjusted, in one transaction. The new ID_FICHA.
int criaFicha(TDMBase& dm, const Contexto& ctx, const Pedido& p);

} // namespace NovaFicha
