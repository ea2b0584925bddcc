#pragma once
// What the ASO templates change per record, decided as values: the layout
// plan of a record's print (marks and columns shown or hidden, widths, fixed
// texts, child bands, the aptitude texts, the protocol list), the positions
// of the two pre-printed layouts (the record header of CONFIGURA_CABECALHO,
// the model-4 ASO of CONFIGURA_ASO_ESPECIFICO_4), the check-mark flags the
// print-time handlers set, the record's QR text and the column the save
// changes on the record (the not-authorised note). Nothing here touches a
// template: the report host applies a plan to a freshly loaded template, so
// every record starts from the design positions and carries only its own
// decisions. Pure, except `alteracoesFicha`, which reads the open record.

#include "core/Variantes.h"
#include "printing/ContextoImpressao.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <optional>

class OpenRecord;

namespace ImpressaoFicha {

// One object's changes; an unset member leaves the template's design.
struct AjusteObjeto {
    std::optional<bool> visivel;
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> largura;
    std::optional<QString> texto;
    QString leftDe; // takes the design left of this object of the same template
    bool desvincula = false; // a check box printed unticked, bound to nothing
};

// The changes of one template: objects by name, and the child band each
// named band gets (empty: none).
struct PlanoModelo {
    QHash<QString, AjusteObjeto> objetos;
    QHash<QString, QString> filhas;
    AjusteObjeto& operator[](const QString& objeto) { return objetos[objeto]; }
};

// The protocol list of the record: item 1 the exam type, then the exams.
struct ItemProtocolo {
    int item = 0;
    QString tipoExame;
};

// The aptitude texts of the certificate (already in capitals), each empty
// when its condition does not hold.
struct TextosAptidao {
    QString equilibrio, maquinasMoveis, aptoTrabIndAlim, aptoEletricidade, aptoConduzirVeiculo,
        aptoConduzirVeiculoGrandePorte, inaptoTrabalharEletricidade, aptoTrabAQuente, aptoOperarMaqPesadas,
        aptoParaDemissao, inaptoTrabEspacoConf, inaptoTempFuncao, aptoOpePlatTrafAereo, aptoTrabAlturaInterno, pne;
    int mensagemAltura = 0; // the stored height / confined-space choice, 0 "Não mostrar Mensagem" to 4
};

// What the plan is decided from.
struct EntradaLayout {
    Variantes variantes; // the installation's (its letter)
    bool aptoComRestricoes = false; // APTO_COM_RESTRICOES fixed as ticked
    bool inaptoTemporariamente = false; // INAPTO_TEMPORARIAMENTE
    bool aptoAlturaFixo = false; // "Apto p/ trab. em altura" fixed as ticked
    int mensagemAltura = 0; // the stored height / confined-space choice (items 0..4 of the statements)
    bool ocultarCodESocial = false; // hide the eSocial codes
    int mostrarEmDia = 0; // PARAMETROS_GERAIS.MOSTRAR_EMDIA_NOASO
    int examesEmDia = 0; // the employee's exams still valid
    int trocarQRCodePorLogo = 0; // PARAMETROS_GERAIS.TROCAR_QRCODE_POR_LOGO_CLI
    int mensagemSemExames = 0; // PARAMETROS_GERAIS.MOSTRA_MENS_ASO_EXAM_CRITE_MED
    int riscos = 0; // the A4 risk list's rows
    bool ausenciaRiscosNaoMostrar = false; // PARAMETROS_GERAIS.AUSENCIA_DE_RISCOS_NAO_MOSTRAR > 0
    bool asoModeloCliente = false; // first item of cgAsoModeloCliente
    QString tipoExame; // the exam type's caption
    QStringList exames; // the record's exams' descriptions, in order
    // The aptitude conditions, by box (statement) or record column.
    bool equilibrio = false, maquinasMoveis = false, aptoTrabIndAlim = false, eletricidade = false,
         conduzirVeiculo = false, conduzirVeiculoGrandePorte = false, inaptoTrabalharEletricidade = false,
         aptoTrabalhoAQuente = false, aptoTrabalhoMaqPesadas = false, aptoParaDemissao = false,
         inaptoTrabEspacoConf = false, inaptoTempParaFuncao = false, aptoPlatTrafAereo = false,
         aptoTrabAlturaInterno = false, pne = false;
};

struct PlanoLayout {
    QHash<QString, PlanoModelo> modelos; // by template name
    bool riscosAcimaDe14 = false; // more than 14 risk rows
    TextosAptidao aptidao;
    QVector<ItemProtocolo> protocolo;
    // The changes for one template (empty when the plan has none).
    PlanoModelo modelo(const QString& nome) const { return modelos.value(nome); }
};

// The statement of the exams on the A4 layouts.
inline const QString kEmCumprimentoNR7 = QStringLiteral(
    "Em Cumprimento à NR7, atestamos que o Empregado acima  submeteu-se aos exames médicos relacionados nas "
    "respectivas datas abaixo:");

// The template groups the plan speaks of.
const QStringList& seisLayoutsA4();
const QStringList& seteLayoutsA4();
// Every A4 certificate with the risks' title over its risk list, aliases included.
const QStringList& layoutsA4ComRiscos();
const QStringList& layoutsFamiliaPadrao();

// The plan of a record's print.
PlanoLayout planoLayout(const EntradaLayout& e);
// The inputs as the saved record's print context holds them (the variant by
// the installation setting).
EntradaLayout entradaLayout(const Contexto& ctx, const Variantes& variantes);
TextosAptidao textosAptidao(const EntradaLayout& e);
// The editor's aptitude texts of the context, from `a` where the caller left
// them empty: the three remarks, the fourteen messages in the order of
// the composed remark (the disability declaration is not among them) and
// the height choice when the caller handed none.
void completaAptidoes(Contexto& ctx, const TextosAptidao& a);

// The not-authorised note ---------------------------------------------------
inline const QString kNotaNaoAutorizado = QStringLiteral(" (*)EXAMES NÃO AUTORIZADOS (pelo empregador)");
// The remark with the note appended once when an exam has the result "T"
// (not authorised by the employer); nullopt when nothing changes (no such
// exam, or the note is there already).
std::optional<QString> observacaoComNota(const QString& observacao, const QStringList& resultados);
// The columns the save stores on the record for its certificate.
QVariantMap alteracoesFicha(const OpenRecord& ficha);
// The save's hook: applies `alteracoesFicha` to the open record.
void preparaFicha(OpenRecord& ficha);

// Positions of the pre-printed layouts (report units, as stored) -------------
struct PosicaoObjeto {
    QString objeto;
    double top = 0;
    double left = 0;
    // Placed right of this object (its left + width + `left`), on its top.
    QString aDireitaDe;
    std::optional<bool> visivel;
};
// CONFIGURA_CABECALHO's row (columns in capitals; a missing row: empty map,
// every position 0) on frRelatorioCabecalhoPadrao.
QVector<PosicaoObjeto> posicoesCabecalho(const QVariantMap& linha, bool variante30, bool variante31);
// CONFIGURA_ASO_ESPECIFICO_4's row on frRelatorioAsoEspecifico4: both copies.
QVector<PosicaoObjeto> posicoesAsoEspecifico4(const QVariantMap& linha);

// The check-mark flags of the record row the handlers set -------------------
// RiscoFisico, RiscoBiologico, RiscoQuimico, RiscoErgonomico, RiscoAcidente,
// RiscoNaoHa, RiscoAusente from the record's risk letters.
QVariantMap marcasRisco(const QVector<RiscoFicha>& riscos);
// The exam-type flags from the record's TIPO_EXAME code.
QVariantMap marcasTipoExame(const QString& tipoExame);
// SexoMasculino / SexoFeminino.
QVariantMap marcasSexo(const QString& sexo);

// The record's QR code --------------------------------------------------------
// The text of the QR code from the global parameters and the saved record
// (lines end with CR LF).
QString GeraQRCode(const Contexto& ctx);

} // namespace ImpressaoFicha
