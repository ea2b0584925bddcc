#pragma once
// `TfrmEmpregadoFoto` ("Captura de Foto"): the camera list, the live image at
// 320 x 240, the zoom and its centre, and "&Seleciona", which grabs one
// frame, applies the zoom as a crop and hands the photo back as JPEG bytes
// encoded in memory (foto()); the dialog writes nothing to the database:
// the employee screen decides when the photo is stored. The camera is
// remembered by name in the per-user INI file (section "VideoCaptureDevice",
// key "VD_DEVICE") on every close. On a machine without a camera the dialog
// says so and offers an image file (JPEG, PNG or BMP) in place of the live
// image, fitted to the frame's size.

#include "platform/camera/Camera.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class TfrmEmpregadoFoto : public QDialog {
    Q_OBJECT
public:
    // `arquivoIni` empty: the per-user INI file.
    explicit TfrmEmpregadoFoto(QWidget* parent = nullptr, const QString& arquivoIni = {});
    ~TfrmEmpregadoFoto() override;

    // The JPEG bytes of the chosen photo; empty until "&Seleciona" succeeds.
    QByteArray foto() const { return m_foto; }
    // Without a camera: the image file in place of the live image; false
    // (after "Ocorream erros la leitura da imagem") when it cannot be read.
    bool carregaArquivo(const QString& arquivo);
    bool semCamera() const { return m_semCamera; }
    zk::camera::Camera& camera() { return *m_camera; }

    void seleciona(); // "&Seleciona"
    void done(int r) override;

    QComboBox* cboVideoDevices = nullptr;
    QWidget* VideoGrabber = nullptr;
    QLabel* lArquivo = nullptr; // the image file's picture, without a camera
    QSlider *slZoom = nullptr, *slCentroX = nullptr, *slCentroY = nullptr;
    QPushButton *bbSeleciona = nullptr, *bbArquivo = nullptr, *bbFecha = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void escolheArquivo();
    void mostraArquivo();
    void aoCapturar(const QImage& quadro);
    double centro(QSlider* s) const;

    std::unique_ptr<zk::camera::Camera> m_camera;
    QString m_ini;
    QImage m_imagemArquivo;
    QByteArray m_foto;
    bool m_semCamera = false;
    bool m_mostrada = false;
};

// `TfrmEmpregadosCadFotoZoom` ("Zoom da Foto"): the older picture column
// EMPREGADO.FOTO of employee `empregado` enlarged, in any
// format Qt reads; hidden when empty or unreadable. Enter moves the focus
// forward and Esc backward.
class TDMBase;
class TfrmEmpregadosCadFotoZoom : public QDialog {
    Q_OBJECT
public:
    TfrmEmpregadosCadFotoZoom(TDMBase& dm, int empregado, QWidget* parent = nullptr);
    QLabel* FotoEmpregado = nullptr;

protected:
};
