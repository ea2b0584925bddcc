#pragma once
// The GHE's quantitative measurements: the entry form `TfrmPGRAvaliacoes`
// ("Avaliações - Lançamento") over one PGR_AVALIACOES row, the move dialog
// `TfrmPGRAvaliacaoTrocaSetor` ("Avaliações - Troca de Setor") and the
// three reference windows of noise, illuminance and heat. The form keeps
// the row in edit until "&Grava" or "&Cancela"; cancelling a measurement
// just created deletes it, cancelling an alteration keeps it.

#include "pgr/AvaliacoesPGR.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

namespace zk::data {
class DataSet;
}
namespace zk::grid {
class DateEdit;
class FieldBinder;
}

class TfrmPGRAvaliacoes : public QDialog {
    Q_OBJECT
public:
    // `inclusao`: the measurement was just created by "&Inclui Avaliação".
    TfrmPGRAvaliacoes(TDMBase& dm, const PGR::GHE& ghe, int idAvaliacao, bool inclusao, const QString& setor,
        const QString& gheDescricao, QWidget* parent = nullptr);

    // True when saved (the form then closes).
    bool grava();
    void cancela();
    // Closing with the row in edit is refused.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void monta(const QString& setor, const QString& gheDescricao);
    void mostraTipoIluminancia();
    void tipoIluminanciaMudou();
    void consulta(int qual);

    TDMBase& m_dm;
    PGR::GHE m_ghe;
    int m_id = 0;
    bool m_inclusao = false;
    bool m_saindo = false;
    zk::data::DataSet* m_ds = nullptr;
    zk::grid::FieldBinder* m_binder = nullptr;
    QTabWidget* pcAbas = nullptr;
    QLineEdit* edtLocal = nullptr;
    QCheckBox* m_tipos[3] = {}; // Natural, Artificial, Suplementar
    zk::grid::DateEdit* m_ruidoMedicao = nullptr;
    // Measurement and calibration dates of noise, illuminance, heat, dust,
    // gas and vibration.
    zk::grid::DateEdit* m_medicoes[6] = {};
    zk::grid::DateEdit* m_calibracoes[6] = {};
};

// Moves the ticked measurements of the GHE to a GHE of another sector of
// the revision. "&Ok" waits for both destination boxes to hold a choice.
class TfrmPGRAvaliacaoTrocaSetor : public QDialog {
    Q_OBJECT
public:
    TfrmPGRAvaliacaoTrocaSetor(TDMBase& dm, const PGR::GHE& origem, const QString& setorOrigem,
        const QString& gheOrigem, QWidget* parent = nullptr);

    void ok();

private:
    void carregaGHEs();
    void habilitaOk();

    TDMBase& m_dm;
    PGR::GHE m_origem;
    QString m_setorOrigem, m_gheOrigem;
    QList<AvaliacoesPGR::Linha> m_avaliacoes;
    QTableWidget* dbgAvaliacoes = nullptr;
    QComboBox* cbSetorDestino = nullptr;
    QComboBox* cbGHEDestino = nullptr;
    QPushButton* bbOk = nullptr;
};

// A reference window whose table this version does not carry: it says so
// instead of showing figures typed from memory.
class TfrmConsultaTabelaMedicao : public QDialog {
    Q_OBJECT
public:
    TfrmConsultaTabelaMedicao(const QString& nome, const QString& titulo, const QString& painel,
        const QStringList& abas, QWidget* parent = nullptr);
};

class TfrmRuidoConsulta : public TfrmConsultaTabelaMedicao {
    Q_OBJECT
public:
    explicit TfrmRuidoConsulta(QWidget* parent = nullptr);
};

class TfrmIluminanciaConsulta : public TfrmConsultaTabelaMedicao {
    Q_OBJECT
public:
    explicit TfrmIluminanciaConsulta(QWidget* parent = nullptr);
};

class TfrmTemperaturaConsulta : public TfrmConsultaTabelaMedicao {
    Q_OBJECT
public:
    explicit TfrmTemperaturaConsulta(QWidget* parent = nullptr);
};
