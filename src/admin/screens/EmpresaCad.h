#pragma once
// `TfrmEmpresaCad` ("Cadastro de Empresa"): shows and alters the CLINICA
// row of the service provider (the first by legal name). It neither
// inserts nor deletes: the row comes with the database. Saving needs the
// legal name and the CNPJ; the CNPJ is checked on leaving its box; the
// address fills from the postcode and the city is picked from the city
// registry. Opened from the main menu and from
// the parameters screen. A refused save leaves the row in editing with the
// database's reason shown; a row another desk saved meanwhile is not
// overwritten. The row itself comes with the database's update scripts.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TDMBase;
namespace zk::data {
class DataSet;
}
namespace zk::grid {
class FieldBinder;
}

class TfrmEmpresaCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpresaCad(TDMBase& dm, QWidget* parent = nullptr);

    void Altera();
    void Grava();
    void Cancela();
    bool editando() const;
    zk::data::DataSet& registro() { return *m_ds; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega();
    void estado();

    TDMBase& m_dm;
    zk::data::DataSet* m_ds;
    zk::grid::FieldBinder* m_binder;
    QString NomeCampo = QStringLiteral("RAZAO_SOCIAL");
    QLineEdit* dbeRazaoSocial;
    QLineEdit* dbeCNPJ;
    QPushButton* bbAltera;
    QPushButton* bbGrava;
    QPushButton* bbCancela;
};
