#pragma once
// What the screens of the forms printed without a saved record share: the
// copy-count box, the keys (Enter to the next control, Esc to the one
// before), the employee confirmation window, and the one way a form the
// rules prepared (RelatoriosFormularios.h) is built and previewed (a
// template or data fault is shown and logged, never swallowed).

#include "printing/FormulariosAvulsos.h"
#include "printing/RelatoriosFormularios.h"
#include "printing/SelecaoEmpregados.h"

#include <QDialog>
#include <QHash>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QTableWidget;
class TDMBase;

namespace FormulariosTelas {

// A form the rules prepared, built and previewed under `titulo`; a fault is
// shown with the template's name and logged. False when nothing was shown.
bool mostra(FormulariosAvulsos::Preparado& p, const QString& titulo);

// The copy count of the box; on a refusal the message ("Erro") and the focus
// on the box, and nullopt.
std::optional<int> copias(QLineEdit* caixa);

// The copy-count box "edtQtdCopias" of a blank form, starting at `inicial`,
// on the row "Quantidade de Cópias:" of `form`.
QLineEdit* caixaCopias(QDialog* tela, QFormLayout* form, const QString& inicial);
// What a blank form prints from: the copies of the box and the clinic of
// the data module's company and user; nullopt once a refusal (the copies,
// as `copias`) or a failure is shown.
struct PedidoBranco {
    int copias = 0;
    FormulariosAvulsos::Clinica clinica;
};
std::optional<PedidoBranco> pedidoBranco(QLineEdit* caixaCopias, TDMBase& dm);
// A row under `raiz` with "&Confirma" (runs `confirma`) and "&Fecha" (closes
// the screen) at its right.
void botoesConfirmaFecha(QDialog* tela, QBoxLayout* raiz, std::function<void()> confirma);

// A row under `raiz` with "C&onfirma" (the default: accepts) and "&Cancela"
// (rejects) at its right.
void botoesConfirmaCancela(QDialog* tela, QBoxLayout* raiz);

// A screen's last steps once its widgets are built: the key walk
// (NavegacaoTeclas: Enter to the next control, Esc to the one before, a
// button keeps Enter), its style, and the focus on `foco` (when given).
void concluiTela(QDialog* tela, QWidget* foco);

// The grid of a client's employees: "Seleciona" (a tick), "Código", "Nome".
class GradeEmpregados {
public:
    explicit GradeEmpregados(QWidget* parent);
    QTableWidget* grade() const { return m_grade; }
    void mostra(const QVector<SelecaoEmpregados::Empregado>& empregados);
    void marcaTodos(bool marcado); // the current row stays
    void procura(const QString& inicio); // the first name that begins with it (case kept)
    // The employees as listed with their ticks.
    QVector<SelecaoEmpregados::Empregado> lista() const;

private:
    QTableWidget* m_grade;
    QVector<SelecaoEmpregados::Empregado> m_empregados;
};

// The label "Empregados" and under it the grid, added to `raiz`.
std::unique_ptr<GradeEmpregados> gradeEmpregados(QDialog* tela, QBoxLayout* raiz);
// A row under `raiz`: "&Selecionar Todos" and "&Limpar Seleção" (over the
// grid's ticks) at its left, "&Confirma" (runs `confirma`) and `rotuloFecha`
// (closes the screen) at its right.
void botoesSelecao(QDialog* tela, QBoxLayout* raiz, GradeEmpregados& grade, const QString& rotuloFecha,
    std::function<void()> confirma);
// What is typed in `caixa` turns to upper case and finds the employee.
void procuraEmMaiusculas(QLineEdit* caixa, GradeEmpregados& grade);
// The clients in `caixa` with `atual` the current one (else the first).
void preencheClientes(QComboBox* caixa, const QVector<SelecaoEmpregados::Opcao>& clientes, int atual);
// A client chosen in `caixa` becomes the data module's client (when one is)
// and `recarrega` runs.
void aoTrocarCliente(QComboBox* caixa, TDMBase& dm, std::function<void()> recarrega);
// The employees of client `idCliente` (none for 0) into the grid, under
// "Processando empregados...".
void carregaEmpregados(TDMBase& dm, int idCliente, GradeEmpregados& grade);

// The confirmation of the chosen employees: a text over their codes and
// names, "C&onfirma" (the default) and "&Cancela".
class ConfirmacaoEmpregados : public QDialog {
    Q_OBJECT
public:
    ConfirmacaoEmpregados(const QString& titulo, const QString& texto,
        const QVector<SelecaoEmpregados::Empregado>& empregados, QWidget* parent = nullptr);
};
// Shows it modally; true on "C&onfirma".
bool confirmaEmpregados(QWidget* parent, const QString& objeto, const QString& titulo, const QString& texto,
    const QVector<SelecaoEmpregados::Empregado>& empregados);

} // namespace FormulariosTelas
