#pragma once
// The print context of a saved medical record: everything a printout of the
// record reads, held in memory, so a printout never reaches into an open
// editor and never carries anything of an earlier record. The loader fills
// it from the database by the record's id (the record, employee, client and
// clinic rows, the physicians, the exams, the risks, the ICD codes and the
// pictures as their blobs); the editor's answers that are not stored are
// plain fields its caller sets after the save.

#include "medical_record/PerdaAuditiva.h"
#include "platform/data/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <array>

namespace ImpressaoFicha {

// A row as read: column names in capitals, CHAR padding removed.
using Linha = QVariantMap;

// The value of a column as text (trimmed); empty for null or a column the row lacks.
QString texto(const Linha& l, const QString& coluna);
// The column as an integer; 0 for null or a column the row lacks.
int inteiro(const Linha& l, const QString& coluna);
// The column as a date; null when empty.
QDate data(const Linha& l, const QString& coluna);

// One complementary exam of the record with its exam type.
struct ExameFicha {
    QString codigo; // FICHA_MEDICA_EXAMES.ID_EXAME
    bool temTipo = false; // a TIPO_EXAME row of the code exists
    QString descricao; // TIPO_EXAME.DESCRICAO
    QString resultado; // "N", "A", "D", "E", "T" or empty
    QDate dataResultado;
    QDate dataMarcacao;
    QString codigoTabela27; // TIPO_EXAME.CODIGO_ESOCIAL_TABELA_27
    int naoGerarEventoESocial = 0; // TIPO_EXAME.NAO_GERAR_EVENTO_ESOCIAL (null: 0)
    bool temTabela27 = false; // an ES_TABELA_27_PROC_DIAG row of the code exists
    QString descricaoTabela27; // its DESCRICAO
};

// One risk agent of the record.
struct RiscoFicha {
    int idAgente = 0;
    QString idRisco; // the agent's risk letter
    QString codESocial; // AGENTE.CODIGO_ESOCIAL
    QString descAgente; // AGENTE.DESCRICAO
};

// One of the employee's exams still valid from earlier records.
struct ExameEmDia {
    QString codigo;
    QString descricao;
    QDate dataSolicitacao;
};

struct CidFicha {
    QString codigo;
    QString descricao;
};

// The editor's answers the printouts read, set by the caller after the save.
struct ValoresEditor {
    QString tipoExameFicha; // the exam type in capitals, as the editor's caption shows it
    QString situacao; // the fitness choice: "A" Apto, "I" Inapto, other: neither
    QString medicoAtual; // the examiner as the editor's combo shows it
    QString periodicidade; // the periodicity word ("SEMESTRAL")
    // The height-message choice, 0 "Não mostrar Mensagem" to 4; -1 when the
    // caller handed none (the printout takes the record's stored choice).
    int mensagemAltura = -1;
    QStringList mensagens; // the fourteen certificate-option messages, in order (missing: empty)
    QString examesEmDia; // the employee's exams still valid, as one text
    int numeroAso = 0;
    bool emitirAso3Vias = false;
    bool clienteTemPCMSO = true;
    bool aso4Vias = false;
    bool imprimirAsoEspecifico = false; // "Imprimir o Aso Específico" of the print selection
    bool dataExameNaoMostrar = false;
    bool dataProxPeriodicoNaoMostrar = false;
    bool localDataNaoMostrar = false;
    bool gerarEventosESocial = false; // the client's eSocial events are on
    bool paraDemitidos = false; // printed from the dismissed-employee view: the examiner by the record
    QString dadosQRCode; // the QR payload of the record
    QString emailContato; // the contact e-mail of the print selection
    bool pne = false; // the person has a disability (first box of the PNE group)
    // The upper-case remarks of the fitness boxes (balance test, moving
    // machines, food handling), each empty when its box is not ticked.
    QString mensagemEquilibrio;
    QString mensagemMaquinasMoveis;
    QString mensagemAptoTrabIndAlim;
    bool pcmsoVencido = false; // the client's PCMSO has expired
    bool imprimirApto = false; // "Imprimir APTO no ASO." of the editor
    bool coordenadorAvulso = false; // Variante30: print a coordinator for the walk-in client
    QString medCoordAvulso; // Variante30: that coordinator's line
    QString periodoDeclaracao; // the declaration's period typed in the print selection
    QString nomePsicologo; // the psychologist chosen in the print selection
    bool homologacaoParceria = false; // the homologation is done by a partner firm
    int idParceiraHomologacao = 0; // that partner (CLIENTE_PARCEIRA.ID_CLIENTE); 0 none
    // The GEAP code and card validity on Variante23's anamnesis: the print
    // selection's box, set by the print run.
    bool mostrarGEAP = false;
};

struct Contexto {
    int idFicha = 0;
    int idEmpresa = 0;
    int idUsuario = 0; // the operator who prints
    Linha ficha; // FICHA_MEDICA
    Linha empregado; // EMPREGADO
    Linha funcao; // CLIENTE_FUNCAO (DESCRICAO)
    Linha setor; // CLIENTE_SETOR (DESCRICAO)
    Linha cliente; // CLIENTE
    QString cidadeCliente; // the name of the client's city
    Linha clienteAvulso; // CLIENTE_AVULSO of the record's ID_CLIENTE_AVULSO (empty when none)
    QString cidadeClienteAvulso;
    QString cidadeClienteEmpregado; // the city of the employee's own client columns
    Linha clinica; // CLINICA of the clinic as loaded (empty when none)
    QString cidadeClinica; // the name of the clinic's city
    Linha clinicaCabecalho; // CLINICA again, read afresh for each record printout's letterhead
    QString cidadeClinicaCabecalho; // the name of its city
    QString cidadeNatural; // the name of the employee's city of birth
    QString cidadePadrao; // the name of the operator's default city (PARAMETROS.CIDADE_PADRAO)
    QString enderecoLocal; // this computer's network address (empty without one)
    Linha parametros; // PARAMETROS of the clinic and user
    Linha parametrosGerais; // PARAMETROS_GERAIS
    Linha examinador; // MEDICO of ID_MEDICO_EXAMINADOR (empty when none)
    // MEDICO of the record's ID_MEDICO_COORDENADOR_PCMSO; without one, of
    // PARAMETROS.MEDICO_COORDENADOR, or of the client's own coordinator when
    // its TIPO_MEDICO_COORDENADOR is "E".
    Linha coordenador;
    Linha parceira; // CLIENTE_PARCEIRA of the record's ID_CLIENTE_PARCERIA (empty when none)
    Linha coordenadorParceira; // MEDICO of the partner firm's MEDICO_COORDENADOR
    Linha convenio; // CONVENIOS of the record's ID_CONVENIO (empty when none)
    // The disability report of the run (ItemA to ItemE, IdCid, Obs), set by
    // the caller; empty when there is none.
    Linha laudoDeficiencia;
    // The sale prices of the record's exams for the protocol, read by the
    // caller (lePrecosProtocolo): the clinical exam's and each complementary
    // exam's by its code, in centavos.
    qint64 centavosExameClinico = 0;
    QHash<QString, qint64> centavosExames;
    QString atendente; // the operator who prints, by name (set by the caller)
    // CLIENTE_PARCEIRA of the editor's homologation partner, read by the
    // caller; empty when there is none.
    Linha parceiraHomologacao;
    QVector<ExameFicha> exames; // ordered by exam description
    QVector<RiscoFicha> riscos; // ordered by agent description
    QVector<CidFicha> cids; // in the database's order
    // The employee's PCMSO group exams (client, current sector and function,
    // last base year) by exam code: whether ADMISSIONAL, PERIODICO, MUDANCA,
    // RETORNO and DEMISSIONAL require each; empty without a group.
    QHash<QString, std::array<bool, 5>> tiposEscopo;
    QVector<ExameEmDia> examesEmDia; // set by the caller (the editor's list)
    // The record's audiometry on its exam day (RESULTADO, MEDIA_TRITONAL_1,
    // MEDIA_TRITONAL_2, PARECER_AUDIOLOGICO); empty when there is none.
    Linha audiometria;
    // The hearing-loss declaration confirmed in this print run (set by the
    // caller): the ticked findings in order and the audiometric exam date.
    QVector<PerdaAuditiva::Achado> perdasAuditivas;
    QDate dataExameAudiometrico;
    // Pictures, as the bytes of their blobs (JPEG) or of the audiometry screen.
    QByteArray logotipoClinica; // PARAMETROS.LOGOTIPO_EMPRESA
    QByteArray logotipoCliente; // CLIENTE.LOGO_CLIENTE
    QByteArray assinaturaExaminador; // MEDICO.IMG_ASSINATURA
    QByteArray assinaturaCoordenador;
    QByteArray audiogramaOD; // set by the audiometry screen
    QByteArray audiogramaOE;
    ValoresEditor editor;
    QDateTime impressoEm; // the moment of printing; invalid: the clock when asked
};

// The editor's values handed over under the editor's own names
// ("pTipoExameFicha", "rgApto", "cbMedicoAtual", "lPeriodicidade",
// "rgMostrar", "Mensagens", "ExamesEmDia", "Numero_Aso", "EmitirAso3Vias",
// "ClienteTemPCMSO", "Aso4Vias", "ImprimirAsoEspecifico",
// "DataExame_naomostrar", "DataProxPeriodico_naomostrar",
// "LocaData_naomostrar", "Gerar_Eventos_Esocial", "DadosQRCode",
// "edteMailContato", "cgPNE", "MensagemEquilibrio", "MensagemMaquinasMoveis",
// "MensagemAptoTrabIndAlim", "PCMSO_VENCIDO", "cgImprimirAptoASO", "cgMedCoordenadorAsoAvulso",
// "cbMedCoordAvulso", "PeriodoDeclaracao", "NomePsicologoAvaliacao",
// "cgHomologacaoParceria", "edtParceiraHomologacao"); a name
// missing keeps the default.
ValoresEditor valoresEditor(const QVariantMap& valores);

// The record's exam type (TIPO_EXAME: "0".."9", "A", "R", "P"). A rule that
// names a type goes by it, never by the caption, which differs between a
// reopened record ("ESPORÁDICOS") and a new or re-typed one ("ESPORÁDICOS
// (SEM ASO)").
QString tipoExameCodigo(const Contexto& ctx);

// Reads the saved record `idFicha` of the clinic `idEmpresa` (the operator
// `idUsuario`'s parameter row). Throws zk::Error("Ficha médica não
// encontrada.") when there is no such record.
Contexto carrega(zk::data::Connection& c, int idFicha, int idEmpresa, int idUsuario);

// The clinic's own row, the one "Cadastro de Empresa" edits (CLINICA of
// `idEmpresa`; empty when none), and the name of its city: what every
// printout's letterhead reads.
struct Clinica {
    Linha linha;
    QString cidade;
};
Clinica leClinica(zk::data::Connection& c, int idEmpresa);

// Reads the clinic's letterhead (CLINICA of `idEmpresa` and its city) into
// the context again: the record printouts read it afresh for each printout.
void releCabecalhoClinica(zk::data::Connection& c, Contexto& ctx, int idEmpresa);

} // namespace ImpressaoFicha
