#pragma once
// `TfrmToxicoCad` ("Manutenção do Toxicológico"): edits one toxicological
// exam as a plain value (no transaction is open while it waits). "&Grava"
// runs the checks in order, showing each refusal with the focus on its
// field, then the caller's write; a failed write shows "A gravação do
// Toxicológico gerou erro. Tente outra vez !!!" and keeps the dialog open
// with what was typed. "&Cancela" and the close button discard it.

#include "registry/employees/ToxicologicoEmpregado.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zk::grid {
class DateEdit;
}

class TfrmToxicoCad : public QDialog {
    Q_OBJECT
public:
    using Exame = ToxicologicoEmpregado::Exame;
    // The checks (throw zk::ValidationError) and the write (throws zk::Error).
    using Checagem = std::function<void(const Exame&)>;
    using Gravacao = std::function<void(const Exame&)>;

    TfrmToxicoCad(const Exame& exame, Checagem checa, Gravacao grava, QWidget* parent = nullptr);
    ~TfrmToxicoCad() override;

    Exame exame() const; // as typed
    void grava(); // "&Grava"

    QLabel* pEmpregado;
    zk::grid::DateEdit* dbeDataExame;
    QLineEdit *dbeCNPJLab, *meCodigo, *dbeMedico, *dbeCRM;
    QComboBox* dbcbUF;
    QPushButton *bbGrava, *bbCancela, *bbFecha;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* campo(const QString& coluna) const;

    int m_idCodigo = 0;
    Checagem m_checa;
    Gravacao m_grava;
};
