#pragma once
// "Exame de Audiometria" (TfrmAudiometriaCad): the pure-tone audiometry of
// one record. Per ear the air and bone thresholds at nine frequencies with
// their no-response and masking marks, both audiograms drawn as the
// operator types, the tritonal mean of each ear with its handicap and speech
// classes (cleared as soon as a threshold they rest on is cleared or
// negative), the audiological opinion and the result.
//
// Opened by the print run of a saved record (form 6 with the audiograms)
// on the record's AUDIOMETRIA row, which the run made sure exists (abre).
// "&Grava" writes the row in one transaction, checking another desk's
// change; a failed save shows why and keeps the screen open with what was
// typed. A saved screen closes accepted and hands its two audiograms, as
// drawn, to the printouts (audiogramaOD/OE, PNG bytes in memory). The close
// button leaves without writing.

#include "medical_record/Audiometria.h"

#include <QByteArray>
#include <QDialog>
#include <QVariantMap>

#include <array>

class AudiogramaView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDMBase;

class TfrmAudiometriaCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAudiometriaCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmAudiometriaCad() override;

    // Loads the row; false when it cannot be read (said).
    bool abre(const Audiometria::Chave& chave);

    // What the screen holds now (typed, not yet saved).
    Audiometria::Exame exame() const;
    // Whether one mark is ticked: ear "DIREITA" or other (left), analysis
    // "AEREA" or other (bone), mark "AUSENCIA" or other (masking), item 1
    // to 9; false outside 1 to 9.
    bool ChecaMarcas(const QString& orelha, const QString& tipoAnalise, int item, const QString& tipoMarca) const;
    const AudiogramaView* grafico(Audiometria::Orelha o) const;

    void bbGravaClick();
    bool gravado() const { return m_gravado; }
    QByteArray audiogramaOD() const { return m_od; }
    QByteArray audiogramaOE() const { return m_oe; }

protected:
private:
    struct Controles {
        std::array<std::array<QLineEdit*, Audiometria::kFrequencias>, 2> valores {};
        std::array<std::array<QCheckBox*, Audiometria::kFrequencias>, 2> ausencia {};
        std::array<std::array<QCheckBox*, Audiometria::kFrequencias>, 2> mascara {};
        QLabel* limiar = nullptr;
        QLabel* grau = nullptr;
        QLabel* fala = nullptr;
        AudiogramaView* grafico = nullptr;
        QTabWidget* paginas = nullptr;
    };
    QWidget* montaOrelha(Audiometria::Orelha o, QWidget* pai);
    QWidget* montaBloco(Audiometria::Orelha o, Audiometria::Conducao c, QWidget* pai);
    void mostra(const Audiometria::Exame& e);
    void DesenhaSeries();
    void ParecerAudiologico(Audiometria::Orelha o, const Audiometria::Exame& e);
    Controles& de(Audiometria::Orelha o) { return m_orelhas[int(o)]; }
    const Controles& de(Audiometria::Orelha o) const { return m_orelhas[int(o)]; }

    TDMBase& m_dm;
    Audiometria::Chave m_chave;
    QVariantMap m_lido;
    bool m_aberto = false;
    bool m_gravado = false;
    bool m_mostrando = false;
    QByteArray m_od, m_oe;
    std::array<Controles, 2> m_orelhas;
    QTabWidget* pgAbas = nullptr;
    QPlainTextEdit* dbmParecer = nullptr;
    QRadioButton* rbNormal = nullptr;
    QRadioButton* rbAlterado = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbFecha = nullptr;
};
