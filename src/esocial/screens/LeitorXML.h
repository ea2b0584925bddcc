#pragma once
// "Leitor de XML": an event's XML indented in a read-only view with
// highlighting and as a tree, copied to the clipboard, searched (F3,
// Ctrl+F); for a returned XML the help panel lists the government's
// occurrences with their explanations. Everything stays in memory.

#include "esocial/LeitorXML.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QWidget;

namespace zk::data {
class Connection;
}

class TfrmLeitorXML : public QDialog {
    Q_OBJECT
public:
    TfrmLeitorXML(zk::data::Connection& c, QWidget* parent = nullptr);

    QString ArqXML;
    bool MostrarPAjuda = false;
    QString EventoErros; // the kind the explanations are looked up for
    QString Texto_ClipBoard;

    // Reads `ArqXML` and fills the pages; false (the parser's message shown)
    // when it does not parse. Then exec() shows it.
    bool prepara();
    // Selects the first tree node whose whole text is `texto` (any case);
    // "Não encontrado!" when none.
    bool procura(const QString& texto);
    void copia();

    QTabWidget* pcXML = nullptr;
    QPlainTextEdit* mmoXML = nullptr;
    QTreeWidget* tvXML = nullptr;
    QWidget* pnlAjuda = nullptr;
    QTableWidget* dbgOcorrencias = nullptr;
    QLabel* lCodigoRetorno = nullptr;
    QPlainTextEdit* mmoDescricaoDetalhada = nullptr;
    QPlainTextEdit* mmoSolucao = nullptr;
    QLineEdit* edtProcura = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mostraOcorrencia(int linha);
    void abreProcura();
    zk::data::Connection& m_c;
    std::vector<eSocial::Ocorrencia> m_ocorrencias;
    QString m_procurado;
};
