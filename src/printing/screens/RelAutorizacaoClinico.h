#pragma once
// The clinical-exam authorisation ("Configuração..."): the accredited clinic
// (cbCredenciado, by id), the standing observation (mObs, stored only when
// changed; a failed write is said and nothing prints), "Ocultar a data da
// consulta", and under Variante31 the client model with its employee type.
// "&Formulário preenchido" previews frAutoAso4Vias (or the client model's
// template by the clinic's city), "&Formulário em Branco" the blank form;
// both over the one row of ProcessaAutorizacaoClinico.

#include "platform/report/PreparedReport.h"
#include "printing/screens/TelaImpressaoFicha.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TfrmRelAutorizacaoClinico : public TelaImpressaoFicha {
    Q_OBJECT
public:
    explicit TfrmRelAutorizacaoClinico(TDMBase& dm, QWidget* parent = nullptr);

    // The template a filled form prints: the client model's by the city
    // of the clinic chosen, else frAutoAso4Vias.
    QString modeloPreenchido() const;
    // One printout built over the current choices (no observation stored).
    zk::report::PreparedReport monta(const QString& modelo) const;
    // The buttons: store the observation, then preview; false when nothing printed.
    bool imprime(bool emBranco);

    QComboBox* cbCredenciado = nullptr;
    QPlainTextEdit* mObs = nullptr;
    QCheckBox* cgOcultarDataConsulta = nullptr;
    QCheckBox* cgImprimirVariante15 = nullptr;
    QGroupBox* gbVariante15 = nullptr;
    QRadioButton* rbServidor = nullptr;
    QRadioButton* rbMagistrado = nullptr;
    QPushButton* bbPreenchido = nullptr;
    QPushButton* bbBranco = nullptr;
    QPushButton* bbFechar = nullptr;
    int Tag = 0;

private:
    QString m_obsCarregada;
};
