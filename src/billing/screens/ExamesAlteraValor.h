#pragma once
// The per-record override of a medical record's exam prices, opened from
// the record editor's "Alterar Valores": the record's complementary exams
// with their editable "Valor", the clinical value, "Total:", "&Grava"
// (billing/ValoresAlterados.h: one transaction, negative values refused)
// and "&Cancela". The stored clinical value is left in the property
// "valorExameClinico" for the editor.

#include "billing/ValoresAlterados.h"

#include <QDialog>
#include <QVariantMap>

class CaixaMoeda;
class QLabel;
class QLineEdit;
class QTableWidget;
class TDMBase;

class TfrmExamesAlteraValor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExamesAlteraValor(TDMBase& dm, QWidget* parent = nullptr);
    // The record (ID_CLIENTE, ID_EMPREGADO, ID_FICHA): reads its exams. The
    // record editor, which cannot see this class, calls it by name from the
    // opening's `prepara` (QMetaObject::invokeMethod).
    Q_INVOKABLE void defineFicha(int idCliente, int idEmpregado, int idFicha);

private:
    void atualizaTotal();
    void grava();

    TDMBase& m_dm;
    Faturamento::FichaPreco m_ficha;
    Faturamento::FichaCarregada m_carregada;
    QTableWidget* m_grade = nullptr;
    CaixaMoeda* m_clinico = nullptr;
    QLabel* m_total = nullptr;
};
