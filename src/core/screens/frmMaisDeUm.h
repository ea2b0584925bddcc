#pragma once
// The "other users" window: a title, an informative text and "Fechar".
// Created and freed by its caller.

#include <QDialog>

class QLabel;

class TfrmMaisDeUm : public QDialog {
    Q_OBJECT
public:
    TfrmMaisDeUm(const QString& titulo, const QString& texto, QWidget* parent = nullptr);
    QLabel* lTitulo;
    QLabel* lInformativo;
};
