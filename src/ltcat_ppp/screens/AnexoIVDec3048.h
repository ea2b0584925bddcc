#pragma once
// `TfrmANEXO_IV_DEC3048` ("Configuração do ANEXO IV do Decreto lei
// 3048/99"): the annex as a tree of independent check boxes, the text the
// checked nodes compose with the years of each agent, and the years table.
// The editor hands it the open function's text and keys and takes back the
// text and the items checked.

#include "ltcat_ppp/AnexoIV.h"
#include "ltcat_ppp/Ltcat.h"

#include <QDialog>

#include <optional>

class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDMBase;

class TfrmANEXO_IV_DEC3048 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmANEXO_IV_DEC3048(TDMBase& dm, QWidget* parent = nullptr);

    // The function the next showing is for, with its stored text.
    void prepara(const Ltcat::ChaveFuncao& chave, const QString& texto);
    // The "Editar" text, as the editor takes it when the dialog closes.
    QString texto() const;
    // The items checked, for the function it was last shown for.
    const QList<int>& itens() const { return m_itens; }
    const Ltcat::ChaveFuncao& chave() const { return m_chave; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    void clicou();
    static void mostra(QPlainTextEdit* caixa, const QString& texto);

    TDMBase& m_dm;
    Ltcat::ChaveFuncao m_chave;
    QList<AnexoIV::No> m_nos;
    QList<QTreeWidgetItem*> m_itensArvore;
    QList<int> m_itens;
    QString m_texto;
    QTabWidget* pcAnexo = nullptr;
    QPlainTextEdit* mDefinido = nullptr;
    QPlainTextEdit* mEditar = nullptr;
    QTreeWidget* tvAnexo = nullptr;
    QTableWidget* dbgTabela = nullptr;
};
