#pragma once
// Rules of the parameters screen: loads the operator's PARAMETROS row, the
// global PARAMETROS_GERAIS row, the five print-layout rows and the default
// anamnesis answers into one plain struct, checks the warning periods and
// the scheduling hours, builds the QR-code selection, and saves everything
// in one transaction (walk-in client rename and physician and bank lookups
// included). `TfrmParametros` calls it; tests aim at it.
//
// Loading creates the layout rows and the default answers that are missing
// (committed at once, as they are shared defaults). Saving throws zk::Error
// and leaves the database untouched on any failure; the struct keeps the
// edits so the screen can stay open.

#include "platform/data/Connection.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace ParametrosRegras {

// Layout tables edited on the screen, each one row.
enum class Layout { Cabecalho, AsoEspecifico4, NotaFiscal, Cheque, AsoConfiguracao };
QString tabela(Layout l);
QString chave(Layout l);
const QList<Layout>& layouts();

struct Parametros {
    QVariantMap parametro;           // PARAMETROS columns -> values
    QVariantMap geral;               // PARAMETROS_GERAIS columns -> values
    QMap<Layout, QVariantMap> layout; // each layout row
    QVariantMap anamnese;            // FICHA_MEDICA_CONFIG of SUPERVISOR
    bool parametroNovo = false;
    bool geralNovo = false;
    QString clienteSemContratoAntigo;
    // The ASO counter is a generator, not the row's column: geral's
    // NUMERO_ASO shows its last number, and a save that changed it moves the
    // generator there.
    int numeroAsoLido = 0;

    // The rows as the database held them when loaded (or as this struct last
    // stored them). The save compares them with the database first and
    // writes nothing when another desk changed a row meanwhile.
    QVariantMap parametroLido;
    QVariantMap geralLido;
    QMap<Layout, QVariantMap> layoutLido;
    QVariantMap anamneseLida;

    // Texts chosen in the screen's lists; looked up by name on save. Empty
    // (no value) when the list could not be loaded: the stored id is kept.
    std::optional<QString> banco;
    std::optional<QString> medicoCoordenador;
    std::optional<QString> medicoExaminador;
    std::optional<QString> engenheiroSeguranca;

    // The SMTP password typed on the screen; empty keeps the stored one.
    QString novaSenhaEmail;

    // QR-code field boxes in code order (15) and the "Utilizar Configuração
    // de campos" box.
    QList<bool> itensQr = QList<bool>(15, false);
    bool usarConfiguracaoQr = false;

    QVariant p(const QString& c) const { return parametro.value(c); }
    QVariant g(const QString& c) const { return geral.value(c); }
};

// Entries of the four lists (id, name), in display order.
using Lista = QList<QPair<int, QString>>;
Lista bancos(zk::data::Connection& c);
Lista medicosCoordenadores(zk::data::Connection& c);
Lista medicosExaminadores(zk::data::Connection& c);
Lista engenheirosSeguranca(zk::data::Connection& c);
// Index of the entry with that id; -1 (none shown) when absent, so the
// screen never shows a choice that is not stored.
int indicePorId(const Lista& lista, int id);

// Loads the rows; a missing PARAMETROS or PARAMETROS_GERAIS row starts as a
// new one (stored by the save). EMPRESA_ATUAL := idEmpresaSel.
Parametros carrega(zk::data::Connection& c, int idEmpresaSel, int idUsuarioSel);

// A rejected warning period: its message and the page and field to show.
struct ErroValidacao {
    QString mensagem;
    QString pagina; // "eSocial", "PGR", "Sistema (Página 6)"
    QString campo;  // the column
};
std::optional<ErroValidacao> valida(const Parametros& p);

// Scheduling hours, checked when their edit is left: the message, or empty.
enum class CampoAgenda { Intervalo, PrimeiraHora, PrimeiroMinuto, UltimaHora, UltimoMinuto };
QString validaAgenda(CampoAgenda campo, int valor, int horaDoMinuto = 0);

// QR code of the A4 ASO.
constexpr int MaxCaracteresQr = 4296;
QString codigoItensQr(const QList<bool>& itens);     // "_001_006_014"
QList<bool> itensDoCodigo(const QString& codigo);    // 15 boxes
QString textoQr(const QList<bool>& itens);           // the memo rebuilt from the boxes
QString restamCaracteres(int tamanho);               // "Restam 0 de 4.296 caracteres."
// The message for a ticked Site/Email box whose edit is blank, or empty.
QString checaSiteEmail(const QList<bool>& itens, const QString& site, const QString& email);

// Saves everything in one transaction; throws zk::Error (nothing stored),
// zk::ConflictError when another desk changed one of the rows since they
// were loaded (or created a row this struct would create). On success the
// struct holds what was stored (new keys, defaults applied).
void grava(zk::data::Connection& c, Parametros& p);

// "&Valores Padrão" of the header and model 4: the row rewritten at once;
// returns the row as stored.
QVariantMap restauraLayout(zk::data::Connection& c, Layout l);
// Default positions of a layout (the invoice's fill the edited row).
QVariantMap valoresPadrao(Layout l);

// Header preview positions of the admission date (0 everywhere: derived from
// the birth date on the mother's line).
struct Posicao {
    int linha = 0;
    int coluna = 0;
};
QList<Posicao> posicoesAdmissao(const QVariantMap& cabecalho);
// Line of an item of the second model-4 copy.
int linhaSegundaVia(int linha, int espaco2Vias);

// Hook for the layout previews: the function that shows a layout with the
// positions being edited. The parameters screen registers the shared preview
// (LayoutsPreview) and uses it when none is registered.
using PreviewLayout = void (*)(Layout l, const QVariantMap& posicoes, const QString& titulo);
void registraPreview(PreviewLayout f);
PreviewLayout preview();

} // namespace ParametrosRegras
