#pragma once
// A new medical record: the checks before the new-record dialog opens (the
// employee's sector and function in the PCMSO scope), the checks of its
// "&Ok" in their order, and the creation of the record row the dialog asks
// for. No widget and no dialog: a refusal comes back with its text and the
// field that takes the focus, a question comes back as a step (the screen
// asks it and runs the checks again with the answer); reads throw
// zk::DbError. The header change (CabecalhoFicha) shares these steps.

#include "medical_record/MudancaFuncao.h"
#include "medical_record/ProximoPeriodico.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <map>
#include <optional>

class Sessao;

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

// Steps ----------------------------------------------------------------------

// Which field takes the focus after a refusal.
enum class CampoRecusa { Nenhum, Cliente, Medico, DataExame, ProximoPeriodico, Convenio, Guia, Valor };

// The questions the checks ask.
enum class Questao { CnpjDeCliente, MesmoExameNoDia, Demissao, Escopo };

// A "Sim"/"Não" question for the screen to ask through the dialog service.
struct Pergunta {
    enum class Icone { Pergunta, Aviso, Informacao };
    Questao questao = Questao::Escopo;
    QString titulo;
    QString texto;
    Icone icone = Icone::Pergunta;
    bool simPadrao = true; // false: "Não" is the default button
};

// The answers given so far ("Sim" true); the checks run from the start and
// pass each question answered.
class Respostas {
public:
    void responde(Questao q, bool sim) { m_respostas[q] = sim; }
    std::optional<bool> resposta(Questao q) const
    {
        const auto i = m_respostas.find(q);
        return i == m_respostas.end() ? std::nullopt : std::optional<bool>(i->second);
    }

private:
    std::map<Questao, bool> m_respostas;
};

struct Resultado {
    enum class Estado {
        Aceito,
        Recusado, // stays open; `mensagem` (if any) shown, `campo` takes the focus
        Pergunta, // ask `pergunta`, then run again with the answer
        Cancelado, // the whole action was cancelled; `mensagem` (if any) shown
    };
    Estado estado = Estado::Aceito;
    QString mensagem;
    QString titulo = QStringLiteral("Erro");
    CampoRecusa campo = CampoRecusa::Nenhum;
    std::optional<Pergunta> pergunta;
    bool aceito() const { return estado == Estado::Aceito; }

    static Resultado recusa(const QString& texto, CampoRecusa campo = CampoRecusa::Nenhum)
    {
        Resultado r;
        r.estado = Estado::Recusado;
        r.mensagem = texto;
        r.campo = campo;
        return r;
    }
    static Resultado cancela(const QString& texto = QString())
    {
        Resultado r;
        r.estado = Estado::Cancelado;
        r.mensagem = texto;
        return r;
    }
    static Resultado pede(Pergunta p)
    {
        Resultado r;
        r.estado = Estado::Pergunta;
        r.pergunta = std::move(p);
        return r;
    }
};

// The texts of the questions the header change asks too.
QString textoCnpjDeCliente(int idCliente, const QString& razaoSocial);
QString textoMesmoExameNoDia(const QString& tipo); // the type's list item
QString textoDemissao();

// Opening
// ------------------------------------------------------------------------------------------------------------------------------------

struct Empregado {
    int idCliente = 0;
    int codigo = 0;
    QString nome;
    int setor = 0;
    int funcao = 0;
    QDate nascimento;
};
Empregado empregado(zk::data::Connection& c, int idEmpregado);

// The scope check before the dialog: accepted when the dialog may open. The
// walk-in client skips it; without a group it is refused (caption "Erro"),
// or with IGNORAR_PCMSO >= 1 asked (Questao::Escopo, caption "Informação").
Resultado verificaEscopo(
    zk::data::Connection& c, const Empregado& e, bool clienteAvulso, bool varianteW, const Respostas& respostas = {});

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

// Runs the checks in order over `p` (which receives the next periodic date
// when it was empty): the first refusal or unanswered question, or
// accepted. Courtesy is checked for every exam type.
Resultado verificaOk(zk::data::Connection& c, const Contexto& ctx, Pedido& p, const Respostas& respostas = {});

// Until the record editor takes the request: the record row with the
// request's columns, SITUACAO "X", with its "INC_FICHA_MEDICA" audit row and
// the employee's marks adjusted, in one transaction (the caller's when one
// is active). `colunas`, checked FICHA_MEDICA columns, go into the same
// INSERT and win over the request's. The new ID_FICHA.
int criaFicha(const Sessao& s, const QString& clienteAvulso, const Contexto& ctx, const Pedido& p,
    const QVariantMap& colunas = {});

} // namespace NovaFicha
