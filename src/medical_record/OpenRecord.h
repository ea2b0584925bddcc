#pragma once
// The record open in the editor: one owner for the FICHA_MEDICA row being
// edited (its values as loaded and as edited), the editor's state that the
// save, the checks, the QR code and the printouts read (INCLUSAO,
// LancarChamada, Numero_Aso, ExamesEmDia, ...), the record's risks, exams
// and ICD-10 codes, the rows held for the save, and the choices of the
// dialog that opened it.
//
// Two ways in, each giving a fresh object:
// - OpenRecord::cria completes a new record from the new-record dialog's
//   request in one transaction (the record row with the request's and the
//   completion's columns and the copied or default answers, the admission
//   label, the ASO number, the "INC_FICHA_MEDICA" audit row and the hooks'
//   rows) and then loads it; on any failure nothing of it stays.
// - OpenRecord::abre loads an existing record and writes nothing: what
//   loading would add (risks, scope exams, remarks) is held here for the
//   save.
// Reads throw zk::DbError; creation failures roll back and rethrow.

#include "core/ClienteSelecionado.h"
#include "core/TabelaParametros.h"
#include "medical_record/NovaFicha.h"
#include "platform/data/Connection.h"
#include "platform/data/ListCheck.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

class Sessao;

// What the header-change dialog asks of an existing record (it wins over a
// new-record request when both are given).
struct PedidoCabecalho {
    QString tipo; // TIPO_EXAME code
    QString itemLista; // the exam-type text the dialog showed
    QDate dataExame;
    double valorExameClinico = 0;
    int idResponsavel = 0;
    int idClienteAvulso = 0;
    bool cortesia = false;
    bool ignorarPeriodicidade = false;
};

class OpenRecord {
public:
    struct Risco {
        QString idRisco; // the group letter
        int idAgente = 0;
        QString codESocial;
        QString descAgente;
    };
    struct Exame {
        QString codigo;
        QDate dataMarcacao;
        QDate dataResultado;
        QString resultado;
        QString padrao;
        QString resultadoValores;
        QString resultadoExterno;
    };
    struct ExameEmDia {
        int idEmpregado = 0;
        QString codigo;
        QString descricao;
        QDate dataSolicitacao;
    };
    struct Empregado {
        int idCliente = 0;
        int codigo = 0;
        QString nome;
        QString codigoEspecial;
        QDate nascimento;
        QString cpf;
        QString nit;
        QString sexo;
        int setor = 0;
        int funcao = 0;
        QString nomeCliente; // EMPREGADO.NOME_CLIENTE (walk-in patients)
    };
    struct Medico {
        int id = 0;
        QString nome;
    };

    // The rows of a new record beside the record row, written in the
    // creation's transaction: the scope's risks and exams, the change of
    // function's bookkeeping. A hook that throws undoes the whole creation.
    struct Ganchos {
        std::function<void(zk::data::Connection&, int idFicha)> escopo;
        std::function<void(zk::data::Connection&, int idFicha)> mudancaFuncao;
    };

    // Both read the record on the session's company with the operator's
    // parameters of this action (`par`) and the selected client `sel`
    // (TDMBase::cliente().contexto(), id 0 when none); `clienteAvulso` is the
    // walk-in client's name (TDMBase::Cliente_Avulso_Particular).
    static OpenRecord cria(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
        const QString& clienteAvulso, const NovaFicha::Contexto& ctx, const NovaFicha::Pedido& pedido,
        const Ganchos& ganchos = {});
    static OpenRecord abre(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
        int idFicha, std::optional<PedidoCabecalho> cabecalho = std::nullopt);

    // The record's values ------------------------------------------------------
    int idFicha() const { return valor(QStringLiteral("ID_FICHA")).toInt(); }
    QString tipo() const { return valor(QStringLiteral("TIPO_EXAME")).toString().trimmed(); }
    QDate dataExame() const { return valor(QStringLiteral("DATA_EXAME")).toDate(); }
    QVariant valor(const QString& coluna) const { return m_valores.value(coluna); }
    // Sets a column of the record; a column the table does not have throws
    // zk::Error (a misspelt name never reaches the save).
    void define(const QString& coluna, const QVariant& v);
    const QVariantMap& valores() const { return m_valores; }
    // The values as loaded: the save's check against another desk's change.
    const QVariantMap& carregados() const { return m_carregados; }
    // The columns whose value differs from the loaded one.
    QStringList alteradas() const;
    // The save stored the values: they are the loaded ones from now on.
    void confirmaGravacao() { m_carregados = m_valores; }
    // Some columns were stored by another write of the editor (the closing
    // of the record): their values are the loaded ones, the others keep
    // their pending change.
    void confirmaColunas(const QStringList& colunas)
    {
        for (const QString& c : colunas)
            m_carregados.insert(c, m_valores.value(c));
    }

    // The editor's state ------------------------------------------------------
    bool INCLUSAO = false;
    bool LancarChamada = false;
    bool ClienteTemPCMSO = false;
    bool OcultarCodESocial = false;
    bool EmitirAso3Vias = false;
    bool PCMSO_VENCIDO = false;
    bool AptidaoFisicaTipoAso = false;
    bool NaoMostrarExameClinicoAso = false;
    bool Mostrar_eSocial = false;
    int Numero_Aso = 0; // 0: the record has none yet (the save reserves it)
    QDateTime Presente, DataAcesso;
    QString HoraAcesso;
    QString NomeEmpregado, NomeCliente;
    QString MedicoExaminadorAnterior;
    QString ExamesEmDia;
    int QtdExamesEmDia = 0;
    int tamanho_espaco_grades = 0;
    QString nomeExame; // the exam-type panel's text (it decides nothing)

    // What the opener chose.
    std::optional<NovaFicha::Pedido> pedidoNovo;
    std::optional<PedidoCabecalho> cabecalho;
    // The periodicity tick of the opener: the header-change dialog's when
    // there is one, else the new-record dialog's.
    bool ignorarPeriodicidadeDoAbridor() const;

    // What the editor shows beside the record.
    Empregado empregado;
    QString razaoCliente; // the record client's company name
    bool clienteSemContrato = false;
    int coordenacaoTipo = 0; // CLIENTE.COORDENACAO_TIPO of the selected client
    QString nomeFuncao, nomeSetor;
    ParametrosGerais gerais; // as read when the record opened
    bool usarCid = false; // PARAMETROS.USAR_CID 1
    QVector<Medico> examinadores; // AlimentaComboBoxMedico's list
    // The employee's group: its periodicity of the clinical exam (nothing:
    // no group) and what it sets on the certificate.
    std::optional<QString> periodicidadeGrupo;
    std::optional<int> mensagemGrupo; // OBS_ASO_APTO_TRAB_ALT of the group
    std::optional<std::array<bool, 12>> aptidoesGrupo;

    // The record's lists: as loaded, then as edited.
    QVector<Risco> riscos;
    QVector<Exame> exames;
    QVector<ExameEmDia> examesEmDia;
    QStringList cids;
    // Rows held for the save (they are not in the database yet).
    QVector<Exame> examesNovos;
    QVector<Risco> riscosNovos;
    QStringList cidsRemovidos;
    QStringList cidsNovos;
    QVector<Risco> riscosRemovidos;

    // The record's stored exam rows read again into `exames`, followed by the
    // rows still held for the save, so the editor's list, the screens over
    // the table and the save's checks see the same exams. This is the one
    // place the stored rows are read: they are the exams as loaded, and the
    // exam list the save checks against another desk's change is taken again
    // with them (retomaListasGravadas).
    void recarregaExames(zk::data::Connection& c);
    // Writes the held exam rows in one transaction of its own and reads the
    // list again (recarregaExames): a screen over the record's exams is about
    // to open, and no transaction may wait on it. On a failure nothing is
    // written, the rows stay held and the error is thrown.
    void guardaExamesRetidos(zk::data::Connection& c);
    // The record's risk and exam rows as the database held them when the
    // record was loaded: the save refuses to write over another desk's
    // change of either list. The editor's own writes of a list (the save,
    // the request and result screens, the bulk exam actions) are followed
    // by retomaListasGravadas, so they never count as another desk's.
    zk::data::LoadedList riscosGravados;
    zk::data::LoadedList examesGravados;
    enum class Listas { Exames, Riscos, Todas };
    // Takes the stored lists again as the loaded ones (the edited lists in
    // memory stay as they are).
    void retomaListasGravadas(zk::data::Connection& c, Listas quais = Listas::Todas);
    // The stored lists as retomaListasGravadas takes them, read without
    // taking them (a save reads them in its transaction and takes them only
    // once committed).
    struct ListasGravadas {
        zk::data::LoadedList riscos, exames;
    };
    ListasGravadas leListasGravadas(zk::data::Connection& c, Listas quais = Listas::Todas) const;

    // Adds an exam to the record (held for the save) unless it has it;
    // true when added.
    bool incluiExame(const QString& codigo, const QDate& marcacao, const QString& padrao = QStringLiteral("N"));
    bool temExame(const QString& codigo) const;
    // Removes a code from the record's ICD list (held for the save).
    void removeCid(const QString& idCid);
    // Adds a code to the record's ICD list (held for the save); false when
    // the record has it already.
    bool incluiCid(const QString& idCid);

    // Risks by hand, held for the save. An agent the record has (same letter
    // and agent) adds nothing; a new one brings the exams of its exam list
    // (AGENTE_EXAMES) that the exam catalogue knows and the record lacks.
    // True when the agent was added.
    bool incluiAgente(zk::data::Connection& c, const Risco& agente);
    // Removes the agent from the record; the exams it brought stay.
    void removeAgente(const QString& idRisco, int idAgente);
    // "Importar do PCMSO": every exam of the employee's scope group the
    // record lacks, with no periodicity test; the number added.
    int importaDoPCMSO(zk::data::Connection& c);

private:
    // `lidos`: the general parameters the caller has read in the same
    // transaction (nothing: read here). `nova`: for a record its creation has
    // just written, the columns it wrote (their memo texts are not read
    // back); such a record has no exams, risks, CIDs or ASO number yet (the
    // creation reads the exams and risks once it has written them).
    void carrega(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel, int idFicha,
        const ParametrosGerais* lidos = nullptr, const QVariantMap* nova = nullptr);
    // The record's stored risk rows, and the list the save checks.
    void carregaRiscos(zk::data::Connection& c, int idEmpresa);
    QVariantMap m_valores;
    QVariantMap m_carregados;
};

// The eligible examiners: active MEDICO rows of TIPO "M" or "P" not marked
// as non-examiners, by name.
QVector<OpenRecord::Medico> medicosExaminadores(zk::data::Connection& c);

// One UPDATE of the record with the given columns (names checked against
// the table's own list), in the caller's transaction.
void atualizaFicha(zk::data::Connection& c, int idFicha, const QVariantMap& colunas);

// The logged operator is a health professional: its staff row's name is
// the name of exactly one active MEDICO, of TIPO "M" or "P". `nomeUsuario`
// receives the staff name.
bool IsMedico(zk::data::Connection& c, const QString& nomeOperador, QString* nomeUsuario = nullptr);

// The risk-agent catalogue of the risks page: the agents of the letter and
// of the company, those whose description holds `texto` (trimmed; empty:
// all) and, with `soESocial`, only those with an eSocial code; by letter and
// description.
QVector<OpenRecord::Risco> catalogoAgentes(
    zk::data::Connection& c, int idEmpresa, const QString& letra, const QString& texto, bool soESocial);
