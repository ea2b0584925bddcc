#pragma once
// What the screens of the forms printed without a saved record share: their
// templates (shipped as resources, overridable in the template folder), the
// copy-count box, the keys (Enter to the next control, Esc to the one
// before), the pictures handed to the templates from memory, the employee
// confirmation window, and the one way a form is built and previewed (a
// template or data fault is shown and logged, never swallowed).

#include "printing/FormulariosAvulsos.h"
#include "printing/SelecaoEmpregados.h"

#include "platform/report/Engine.h"

#include <QDialog>
#include <QHash>
#include <QVariant>

class QLineEdit;
class QTableWidget;

namespace FormulariosTelas {

// Makes the forms' shipped templates known to the report engine.
void carregaModelos();

// The variables into the report data.
void defineVariaveis(zk::report::ReportData& d, const QHash<QString, QVariant>& v);
// The pictures: objects named "Logotipo..." get the logo and "MarcaDagua..."
// the watermark, decoded in memory; an empty or unreadable blob leaves the
// picture empty. Runs before the handler the data already has.
void defineImagens(zk::report::ReportData& d, const FormulariosAvulsos::Imagens& imagens);

// The template built over the data (Throws zk::Error on a template or data fault).
zk::report::PreparedReport monta(const QString& modelo, zk::report::ReportData& d);
// Built and previewed under `titulo`; a fault is shown with the template's
// name and logged. False when nothing was shown.
bool mostra(const QString& modelo, zk::report::ReportData& d, const QString& titulo);

// The copy count of the box; on a refusal the message ("Erro") and the focus
// on the box, and nullopt.
std::optional<int> copias(QLineEdit* caixa);

// Enter moves to the next control and Esc to the one before (a button keeps Enter).
void navegacaoPorTeclas(QDialog* tela);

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
