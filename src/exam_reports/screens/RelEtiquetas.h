#pragma once
// The dot-matrix labels: folder labels of the client's queued admissions
// (`TfrmRelEtiquetas` model 1, `TfrmRelEtiquetas2` model 2 with its Excel
// export), birthday labels of a month over every client
// (`TfrmRelEtiquetasAniv`) and client labels (`TfrmRelEtiquetasClientes`).
// Each run shows its pages in the text-mode preview, from which the
// operator prints them raw to the dot-matrix printer or its file.

#include "exam_reports/RelEtiquetas.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class FormBuilder;
}

class TfrmRelEtiquetas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEtiquetas(TDMBase& dm, QWidget* parent = nullptr)
        : TfrmRelEtiquetas(dm, 1, parent)
    {
    }

    // The xlsx file "&Exportar para Excel" writes (the save dialog; empty:
    // cancelled). Tests replace it.
    std::function<QString()> escolheArquivo;

protected:
    TfrmRelEtiquetas(TDMBase& dm, int modelo, QWidget* parent);

private:
    // The run's labels, each as many times as the copies: the copies and the
    // admission-label checks, `antes` (false stops: the save dialog), the
    // read; nothing when it stopped (a refusal was shown).
    std::optional<QVector<Etiquetas::Pasta>> linhas(const std::function<bool()>& antes = {});
    void confirma();
    void exporta();

    TDMBase& m_dm;
    int m_modelo;
    QLineEdit* edtCopias = nullptr;
    QLineEdit* edtNome = nullptr;
    QCheckBox* ckAdmissionais = nullptr;
};

class TfrmRelEtiquetas2 : public TfrmRelEtiquetas {
    Q_OBJECT
public:
    explicit TfrmRelEtiquetas2(TDMBase& dm, QWidget* parent = nullptr)
        : TfrmRelEtiquetas(dm, 2, parent)
    {
    }
};

class TfrmRelEtiquetasAniv : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEtiquetasAniv(TDMBase& dm, QWidget* parent = nullptr);

private:
    // Reads the month's birthdays into the list; rows already listed keep
    // their tick.
    void monta();
    void confirma();

    TDMBase& m_dm;
    QComboBox* cbMes = nullptr;
    QTableWidget* grade = nullptr;
    QLineEdit* edtCopias = nullptr;
    QLineEdit* edtNome = nullptr;
    QVector<Etiquetas::Aniversariante> m_linhas;
};

class TfrmRelEtiquetasClientes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEtiquetasClientes(TDMBase& dm, QWidget* parent = nullptr);

private:
    void monta();
    // The clients read, into the list; rows already listed keep their tick.
    void preenche();
    void confirma();

    TDMBase& m_dm;
    QTableWidget* grade = nullptr;
    QLineEdit* edtCopias = nullptr;
    QLineEdit* edtNome = nullptr;
    QVector<Etiquetas::Cliente> m_linhas;
};

namespace TelaEtiquetas {

// The title and stated size; with a client, its name in the header and, cut
// to 30 characters, on a sample label.
void cabecalho(QVBoxLayout* v, QWidget* pai, const QString& nome, const QString& medida, const QString& cliente);
// "Quantidade de Cópias:" (1) and "A partir do nome:".
void filtros(zk::grid::FormBuilder& f, QLineEdit*& copias, QLineEdit*& nome);
// "&Confirma" (returned) and "&Fecha" under the screen, after `extra`.
QPushButton* rodape(QDialog* d, QVBoxLayout* v, QPushButton* extra = nullptr);

// The tick list of the label screens: "Seleção", "Código" and the name, with
// "Procurar:" over it and "&Selecionar Todos" and "&Limpar Todos" under it,
// on the rows of `f`; the list takes the height left.
QTableWidget* lista(zk::grid::FormBuilder& f, const QString& nomeGrade);
// The text-mode preview of the pages; "&Imprimir" sends the label job to
// the dot-matrix printer or its file.
void imprime(const QVector<zk::dotmatrix::PaginaTexto>& paginas, QWidget* pai);
// The copies box's value; a refusal shown and the focus on the box when it is
// not above 0.
std::optional<int> copias(QLineEdit* caixa);

} // namespace TelaEtiquetas
