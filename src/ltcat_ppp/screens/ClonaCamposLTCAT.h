#pragma once
// `TfrmClonaCamposLTCAT` ("Clonagem de Campos"): repeats chosen groups of
// fields of the function open in the LTCAT editor into other functions of
// the same LTCAT. The values repeated are those shown when the repetition
// starts; the equipment and agent lists are read-only.

#include "ltcat_ppp/Ltcat.h"
#include "ltcat_ppp/Repeticao.h"

#include <QDialog>
#include <QVariantMap>

class CamposLtcat;
class QCheckBox;
class QTabWidget;
class QTableWidget;
class TDMBase;

class TfrmClonaCamposLTCAT : public QDialog {
    Q_OBJECT
public:
    TfrmClonaCamposLTCAT(TDMBase& dm, const Ltcat::ChaveFuncao& origem, const QVariantMap& valores,
        const QList<Ltcat::Risco>& riscos, QWidget* parent = nullptr);

    // Whether a repetition was written (the editor reads its function again).
    bool repetiu() const { return m_repetiu; }

private:
    void monta();
    QWidget* pagina(const QString& titulo, const char* nome);
    QCheckBox* gemeo(QWidget* pai, RepeticaoLtcat::Grupo g, const QString& texto, const char* nome);
    void marcou(RepeticaoLtcat::Grupo g, bool sim);
    void repete();
    unsigned grupos() const;

    TDMBase& m_dm;
    Ltcat::ChaveFuncao m_origem;
    QVariantMap m_valores;
    QList<Ltcat::Risco> m_riscos;
    QList<RepeticaoLtcat::Alvo> m_alvos;
    bool m_repetiu = false;
    CamposLtcat* m_campos = nullptr;
    QTabWidget* pcClona = nullptr;
    QTableWidget* dbgAlvos = nullptr;
    QCheckBox* cbTodos = nullptr;
    // Each group's listing box, then its twin on the group's tab.
    QList<QPair<RepeticaoLtcat::Grupo, QCheckBox*>> m_caixas;
};
