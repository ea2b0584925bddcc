#pragma once
// The pieces the two spreadsheet import screens (`TfrmImportacaoDados`,
// `TfrmImportacaoMedicoes`) build and run alike: the workbook picker, the
// wait window closed on every way out, the help text of the columns, the
// grid with the marked cells in white on red, the reading and its
// message, and the questions and the wait around the import. The screens
// keep what differs: their boxes, their checks and their rules unit.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace TelaImportacao {

// The file picker; tests replace it (empty: the open dialog). Returns the path or empty.
using EscolheArquivo = std::function<QString(QWidget* parent)>;
// The workbook: through `escolhe` when set, else the open dialog with `filtro`.
QString escolhePlanilha(QWidget* parent, const EscolheArquivo& escolhe, const QString& filtro);

// Shows the wait window; closes it on every way out.
struct Espera {
    explicit Espera(const QString& texto);
    ~Espera() { fecha(); }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;
    void fecha();
    bool m_aberta = true;
};

QPushButton* botao(QWidget* dono, const QString& texto, const char* nome);

// The client's name over the tabs of the screen's pages (laid out in `tela`).
struct Moldura {
    QLabel* pCliente = nullptr;
    QTabWidget* paginas = nullptr;
};
Moldura criaMoldura(QWidget* tela);
// The grid "sgImporta", read only.
QTableWidget* criaGrade(QWidget* pagina);

// "A planilha deve ter as colunas abaixo, ..." naming the first `colunas`
// columns; `nota` (when given) closes it.
QString ajuda(int colunas, const QString& nota = {});

// Fills the grid from `grade` (row 0 the titles), `colunas` wide; a cell
// `marcada` shows in white on red.
void mostraGrade(QTableWidget* sgImporta, const QList<QStringList>& grade, int colunas,
    const std::function<bool(const QString&)>& marcada);

// Runs `le` under the wait window; a zk::Error disables `processar`, is
// shown and gives false.
bool le(const std::function<void()>& le, QPushButton* processar);
void mostraPronta(); // "Sucesso!!! Pronto para importação"

// The grid has titles and two data rows, or the error is shown.
bool temLinhas(const QList<QStringList>& grade);
// "Serão lançados os empregados ... para o cliente: ..."; true on "Sim".
bool confirmaCliente(const QString& cliente);
// "Já existem empregados cadastrados neste cliente." with `nota` under it; true on "Sim".
bool confirmaClienteComEmpregados(const QString& nota);
// Runs `importa` under the wait window with its progress, then says it went well.
void importa(const std::function<void(const std::function<void(int)>& progresso)>& importa);

} // namespace TelaImportacao
